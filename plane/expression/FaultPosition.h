#pragma once

#include "PostfixProgram.h"

#include <cstddef>
#include <optional>
#include <string_view>

// Where a text stops being a formula, for the messages that say so: the offset, counted in
// bytes of the text as typed (before upper case and the comma's change), of the first
// character that cannot continue a formula, or the text's length when it ends before the
// formula does. Nothing for a formula the engine runs.
//
// The text is read by the grammar the engine implements:
//
//   formula = [ "+" | "-" ] sum                 (a sign only first or right after "(")
//   sum     = product { ( "+" | "-" ) product }
//   product = power { ( "*" | "/" ) power }
//   power   = factor { "^" factor }
//   factor  = number | variable | "PI" | function "(" formula ")" | "(" formula ")"
//
// and then by the engine's bounds: 255 items in a program, 255 entries on the compiler's
// stack. Every text that translation, compilation or evaluation rejects as malformed
// ("Chybny vyraz", "Chybne cislo", "Chybný výraz", "Range check error" for an operand
// missing, "Integer overflow" for too deep a nesting) gets a position. The grammar is a
// little stricter than the engine's operator stack, which lets a few odd texts through
// ("X()" is X): those get a position too, but no caller asks, since the engine ran them.
//
// The characters before the position are all ASCII, since no other character belongs to a
// formula: the offset is the same in bytes, in UTF-16 units and in characters.
std::optional<std::size_t> formulaFaultPosition(std::string_view text, FormulaLanguage language);
