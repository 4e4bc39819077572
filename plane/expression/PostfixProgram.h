#pragma once

#include "Variables.h"

#include <array>
#include <cstdint>
#include <memory>

// Which formula language a program speaks: curveplot's has TRUNC and the letter U.
enum class FormulaLanguage { Standard, WithTrunc };

// Code bytes of the translated text and of the postfix items. Digits, the point, the
// operators, parentheses and the variable letters stand for themselves; P is pi.
namespace Code {
constexpr unsigned char Number = '$';
constexpr unsigned char BadNumber = '#';
constexpr unsigned char End = '%';
constexpr unsigned char Pi = 'P';
constexpr unsigned char Negation = 0xC7;
constexpr unsigned char Sin = 0xC8;
constexpr unsigned char Cos = 0xC9;
constexpr unsigned char Exp = 0xCA;
constexpr unsigned char Ln = 0xCB;
constexpr unsigned char Arctan = 0xCC;
constexpr unsigned char Tan = 0xCD;
constexpr unsigned char Sqr = 0xCE;
constexpr unsigned char Sqrt = 0xCF;
constexpr unsigned char Abs = 0xD0;
constexpr unsigned char Arcsin = 0xD1;
constexpr unsigned char Arccos = 0xD2;
constexpr unsigned char Fa = 0xD3;
constexpr unsigned char Trunc = 0xD4;

constexpr bool isFunction(unsigned char code) { return code >= Sin && code <= Trunc; }
constexpr bool isVariable(unsigned char code) { return slotOf(code) != NoSlot; }
// The operators of two operands, in the text and in the items alike.
constexpr bool isOperator(unsigned char code)
{
    return code == '+' || code == '-' || code == '*' || code == '/' || code == '^';
}
}  // namespace Code

struct PostfixItem {
    unsigned char Code;
    double Value;
};

class NativeCode;

// 256 items; the program ends at the first End item, so it holds at most 255 before it.
// Programs are values: copied whole, never altered by evaluation.
//
// CompileExpression also translates the items into machine code (Native.h), which
// EvaluateExpression runs instead of them; copies of the program share that code. Items must
// therefore not be edited after compilation; a program assembled by hand (no Native) is run
// item by item.
struct PostfixProgram {
    std::array<PostfixItem, 256> Items;
    std::shared_ptr<const NativeCode> Native;

    PostfixProgram() { Items.fill(PostfixItem{Code::End, 0}); }
};
