#pragma once

// The generator of one program's machine code (Native.h); internal to the engine.

#include "PostfixProgram.h"

#include <asmjit/x86.h>

#include <cstddef>

namespace native {

// The deepest value stack of a well-formed program, or 0 when the items are not one formula
// (too few operands, more than one value at the end, an unknown code, no end mark).
std::size_t deepestStack(const PostfixProgram& program);

// Emits the code of a program whose deepest stack is `depth`. The calls of each function look
// at the slots of RecentValues from firstSlot on (modulo the slot count).
void emitProgram(const PostfixProgram& program, asmjit::CodeHolder& code, std::size_t depth, std::size_t firstSlot);

}  // namespace native
