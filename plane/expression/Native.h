#pragma once

// Formulas compiled to machine code (x86-64). Every operation runs on the x87 unit in extended
// precision and its result is stored to memory as a double, which is the engine's arithmetic
// by construction: the same bits as the interpreter, which stays the reference and the path
// where no code can be generated. Domain checks are compare-and-branch; the functions and the
// general power are calls into the engine's own C++ (see Native.cpp). The code reports how the
// run ended as a status; the caller turns it into an error text or throws the Fault that the
// interpreter would throw. No exception ever passes through generated code.

#include "PostfixProgram.h"
#include "common/Fault.h"
#include "plane/VariableBlock.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// How a run of native code ended.
namespace nativeStatus {
constexpr std::uint32_t Done = 0;
// 1 .. 15: the engine's domain error of that number (engine::DomainError).
constexpr std::uint32_t FirstFault = 16;  // FirstFault + FaultKind: the platform fault
// A variable the formula reads is infinite or NaN: the interpreter, which knows what each
// operation does with such values, runs the formula instead.
constexpr std::uint32_t Interpret = 64;

constexpr std::uint32_t ofFault(FaultKind kind) { return FirstFault + static_cast<std::uint32_t>(kind); }
}  // namespace nativeStatus

// The machine code of one program, in memory of its own that is never writable and
// executable at once (written, then made read-only and executable). Programs share it when
// they are copied; the memory goes with the last copy.
//
// Each call of sin, cos or arctan in the code keeps its last argument and value in a small
// writable block of its own and skips the call when the argument comes again (y stays the
// same along a row of a grid). The values are the same either way, but a run writes that
// block: one program and its copies are run by one thread at a time, as every program of the
// suite does.
class NativeCode {
public:
    using Entry = std::uint32_t (*)(const VariableBlock* variables, double* result);

    NativeCode(void* memory, std::size_t size, Entry entry, std::unique_ptr<std::uint64_t[]> recent = nullptr)
        : memory_(memory), size_(size), entry_(entry), recent_(std::move(recent))
    {
    }
    ~NativeCode();
    NativeCode(const NativeCode&) = delete;
    NativeCode& operator=(const NativeCode&) = delete;

    // The result means something only when the status is nativeStatus::Done.
    std::uint32_t run(const VariableBlock& variables, double& result) const { return entry_(&variables, &result); }

    const void* address() const { return memory_; }
    std::size_t size() const { return size_; }

private:
    void* memory_;
    std::size_t size_;
    Entry entry_;
    std::unique_ptr<std::uint64_t[]> recent_;  // written by the code: see below
};

// The program's machine code, or null where none is made: a build without the code generator
// (not x86-64, no asmjit), a program that is no single well-formed formula (the interpreter
// reports those), or memory refused by the system.
std::shared_ptr<const NativeCode> generateNativeCode(const PostfixProgram& program);

// Whether this build generates machine code at all.
bool nativeCodeIsBuiltIn();
