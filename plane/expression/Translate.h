#pragma once

#include "common/Message.h"

#include "PostfixProgram.h"

#include <string>
#include <string_view>

// The text "Chybny vyraz" that translation and compilation give for a rejected formula.
inline constexpr std::string_view BadExpressionText = SUITE_TRANSLATE_NOOP("Engine", "Chybny vyraz");

// Checks a formula against the language and rewrites it into its code string: function
// names become one code byte, PI the letter P, unary minus Code::Negation, unary plus
// disappears, a comma becomes a point. Answers BadExpressionText for any text it rejects,
// the empty text included.
std::string TranslateExpression(std::string_view text, FormulaLanguage language);

// The name of a function code as the formula writes it ("SIN" for Code::Sin); empty for any
// other code.
std::string_view functionNameOf(unsigned char code);

// 0 when the run of upper-case letters is no function name of the language.
unsigned char functionCode(std::string_view run, FormulaLanguage language);

// The letters of names (after upper case): A B C E F I K L N O P Q R S T X Y Z, and U in the
// WithTrunc language. Of them B, I, O, Q and U occur only inside names; the others may start one.
bool isNameLetter(char c, FormulaLanguage language);
bool isStartingLetter(char c);
