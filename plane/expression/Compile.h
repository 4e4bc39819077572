#pragma once

#include "common/Message.h"

#include "PostfixProgram.h"
#include "common/Fault.h"

#include <string>
#include <string_view>

inline constexpr std::string_view BadNumberText = SUITE_TRANSLATE_NOOP("Engine", "Chybne cislo");

// One token of a code string, read at `position` (counted from 1).
struct Token {
    unsigned char Kind = 0;  // Code::Number, Code::BadNumber or the character itself
    double Value = 0;        // for Code::Number
    std::size_t Length = 1;  // for Code::Number
};

// False when the position lies beyond the end of the code string.
bool ReadToken(std::string_view code, std::size_t position, Token& token);

// Translates the text and compiles it into a postfix program by an operator stack.
// error: empty on success; "Chybny vyraz" or "Chybne cislo" otherwise (the program is then
// left as it was, except for a "(" left open, reported after the program was written).
// A text that compiles to no item at all ("()", "+") is reported as "Chybny vyraz" too, so
// that evaluation refuses to run it.
// Throws Fault: Integer overflow when the operator stack would need more than 255 entries,
// Range check error when the program would not end within its 256 items.
void CompileExpression(std::string_view text, std::string& error, PostfixProgram& program, FormulaLanguage language);

// CompileExpression without the machine code: for a program that runs once (EvaluateText).
void compileItems(std::string_view text, std::string& error, PostfixProgram& program, FormulaLanguage language);
