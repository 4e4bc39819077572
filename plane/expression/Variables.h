#pragma once

// The formula's variables, written once: each letter and the field of the plane's variable
// block that it reads. A letter's slot is its place in the table; the translation, the
// compiler, the interpreter, the machine code and the grid split all look letters up here.

#include "plane/VariableBlock.h"

#include <array>
#include <cstddef>

template <typename Real>
struct VariableSlot {
    unsigned char letter;
    Real VariableBlockOf<Real>::*field;
};

template <typename Real>
inline constexpr std::array<VariableSlot<Real>, 8> VariableSlots{{
    {'K', &VariableBlockOf<Real>::K},
    {'N', &VariableBlockOf<Real>::N},
    {'R', &VariableBlockOf<Real>::R},
    {'S', &VariableBlockOf<Real>::S},
    {'T', &VariableBlockOf<Real>::T},
    {'X', &VariableBlockOf<Real>::X},
    {'Y', &VariableBlockOf<Real>::Y},
    {'Z', &VariableBlockOf<Real>::Z},
}};

inline constexpr unsigned char NoSlot = 0xFF;

// Every code byte's slot, NoSlot for the codes that are no variable: one load where the
// interpreter meets an item.
inline constexpr std::array<unsigned char, 256> SlotOfCode = [] {
    std::array<unsigned char, 256> table{};  // not "slots": Qt defines that word as a macro
    table.fill(NoSlot);
    for (std::size_t slot = 0; slot < std::size(VariableSlots<double>); ++slot)
        table[VariableSlots<double>[slot].letter] = static_cast<unsigned char>(slot);
    return table;
}();

constexpr unsigned char slotOf(unsigned char code) { return SlotOfCode[code]; }

// The field a variable letter reads; `letter` must be one of the table's.
template <typename Real>
constexpr Real VariableBlockOf<Real>::*fieldOf(unsigned char letter)
{
    return VariableSlots<Real>[slotOf(letter)].field;
}
