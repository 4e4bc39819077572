#pragma once

// Formulas compiled to machine code (x86-64). Every operation runs on the x87 unit in extended
// precision and its result is stored to memory as a double, which is the engine's arithmetic
// by construction: the same bits as the interpreter, which stays the reference and the path
// where no code can be generated. Domain checks are compare-and-branch; the functions and the
// general power are calls into the engine's own C++ (NativeHelpers.h). The code reports how the
// run ended as a status; the caller turns it into an error text or throws the Fault that the
// interpreter would throw. No exception ever passes through generated code.

#include "PostfixProgram.h"
#include "common/Fault.h"
#include "plane/VariableBlock.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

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

// The last arguments and values of sin, cos and arctan met by machine code on this thread.
// Each call of one of them in the code looks at one slot of its function's table and skips
// the call when the slot holds its argument (y stays the same along a row of a grid), else
// calls and refills the slot. A slot is a pure cache: the key is the function (its table)
// and the argument's bits (-0 is not 0), the value is that function's value there, so every
// program on the thread may share the slots and a mismatch only costs a call. The block
// belongs to the thread, so no two threads ever write the same one.
struct RecentValues {
    static constexpr std::size_t Functions = 3;  // sin, cos, arctan
    static constexpr std::size_t Slots = 16;     // per function
    // A NaN's bits: the code only ever calls the functions with finite arguments.
    static constexpr std::uint64_t NoArgument = 0x7FF8000000000001;

    struct Slot {
        std::uint64_t argument = NoArgument;
        double value = 0;
    };
    Slot table[Functions][Slots];  // not "slots": Qt defines that word as a macro
};

// This thread's block; constant-initialised, so reaching it costs no initialisation check.
extern thread_local constinit RecentValues recentValues;

// The machine code of one program, in memory of its own that is never writable and
// executable at once (written, then made read-only and executable). Programs share it when
// they are copied; the memory goes with the last copy. The code itself writes nothing but
// its own stack, the caller's result and the calling thread's RecentValues, so any number of
// threads may run one program, or copies of it, at once.
class NativeCode {
public:
    using Entry = std::uint32_t (*)(const VariableBlock* variables, double* result, RecentValues* recent);

    NativeCode(void* memory, std::size_t size, Entry entry) : memory_(memory), size_(size), entry_(entry) {}
    ~NativeCode();
    NativeCode(const NativeCode&) = delete;
    NativeCode& operator=(const NativeCode&) = delete;

    // The result means something only when the status is nativeStatus::Done.
    std::uint32_t run(const VariableBlock& variables, double& result) const
    {
        return entry_(&variables, &result, &recentValues);
    }

    const void* address() const { return memory_; }
    std::size_t size() const { return size_; }

private:
    void* memory_;
    std::size_t size_;
    Entry entry_;
};

// The program's machine code, or null where none is made: a build without the code generator
// (not x86-64, no asmjit), a program that is no single well-formed formula (the interpreter
// reports those), or memory refused by the system.
// With SUITE_NATIVE_LISTING=1 in the environment it also prints the listing (below) on stderr.
std::shared_ptr<const NativeCode> generateNativeCode(const PostfixProgram& program);

// The listing of the code generateNativeCode makes of the program: a line with the items, then
// the instructions as asmjit writes them, the helpers they call by name. It shows the code as
// it is with the first slots of RecentValues (the code of a program takes the next free ones).
// Empty where no code is made.
std::string nativeCodeListing(const PostfixProgram& program);

// Whether this build generates machine code at all.
bool nativeCodeIsBuiltIn();
