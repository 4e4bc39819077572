#include "Native.h"

#include "Arithmetic.h"

#if ENGINE_NATIVE_CODE
#include <asmjit/x86.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <vector>
#endif

#if ENGINE_NATIVE_CODE

namespace {

using namespace engine;

// ---- What the generated code calls -------------------------------------------------------
// The functions, the general power and the long whole powers are the engine's own C++, so
// their values are the interpreter's by definition. They answer in two registers (the value
// in xmm0, the status in eax) and never throw: a Fault is caught here and becomes a status.

struct HelperResult {
    double value;
    std::uint32_t status;
};

std::uint32_t statusOf(DomainError error) { return static_cast<std::uint32_t>(error); }

template <unsigned char FunctionCode>
HelperResult functionHelper(double argument) noexcept
{
    try {
        DomainError error = DomainError::None;
        const double value = applyFunction(FunctionCode, argument, error);
        return {value, statusOf(error)};
    } catch (const Fault& fault) {
        return {0, nativeStatus::ofFault(fault.kind())};
    }
}

HelperResult powerHelper(double base, double exponent) noexcept
{
    try {
        DomainError error = DomainError::None;
        const double value = power(base, exponent, error);
        return {value, statusOf(error)};
    } catch (const Fault& fault) {
        return {0, nativeStatus::ofFault(fault.kind())};
    }
}

HelperResult integerPowerHelper(std::int32_t n, double base) noexcept
{
    try {
        return {IntegerPower(n, base), nativeStatus::Done};
    } catch (const Fault& fault) {
        return {0, nativeStatus::ofFault(fault.kind())};
    }
}

using FunctionHelper = HelperResult (*)(double) noexcept;

FunctionHelper functionHelperOf(unsigned char code)
{
    switch (code) {
    case Code::Sin: return functionHelper<Code::Sin>;
    case Code::Cos: return functionHelper<Code::Cos>;
    case Code::Exp: return functionHelper<Code::Exp>;
    case Code::Ln: return functionHelper<Code::Ln>;
    case Code::Arctan: return functionHelper<Code::Arctan>;
    case Code::Tan: return functionHelper<Code::Tan>;
    case Code::Sqr: return functionHelper<Code::Sqr>;
    case Code::Sqrt: return functionHelper<Code::Sqrt>;
    case Code::Abs: return functionHelper<Code::Abs>;
    case Code::Arcsin: return functionHelper<Code::Arcsin>;
    case Code::Arccos: return functionHelper<Code::Arccos>;
    case Code::Fa: return functionHelper<Code::Fa>;
    case Code::Trunc: return functionHelper<Code::Trunc>;
    default: return functionHelper<Code::Negation>;
    }
}

// ---- The generator ------------------------------------------------------------------------

namespace x86 = asmjit::x86;

// The x87 control word the arithmetic is defined under: extended precision, rounding to
// nearest, every exception masked (a fault is found from the stored result, not trapped).
constexpr std::uint16_t DefaultControlWord = 0x037F;
// Status word bits: invalid operation and overflow. Before the first overflow every value is
// finite, and no operation on finite values raises either (divisors and square-root arguments
// are checked first); so the first of them to be set is the first fault of the run.
constexpr std::uint8_t InvalidFlag = 0x01;
constexpr std::uint8_t OverflowFlag = 0x08;
// A double's bits shifted left by one (the sign dropped) are at least this when it is
// infinite or NaN.
constexpr std::uint64_t NonFiniteShifted = 0xFFE0000000000000;
constexpr std::uint64_t SignBit = 0x8000000000000000;

constexpr std::int32_t variableOffset(unsigned char letter)
{
    switch (letter) {
    case 'K': return offsetof(VariableBlock, K);
    case 'N': return offsetof(VariableBlock, N);
    case 'R': return offsetof(VariableBlock, R);
    case 'S': return offsetof(VariableBlock, S);
    case 'T': return offsetof(VariableBlock, T);
    case 'X': return offsetof(VariableBlock, X);
    case 'Y': return offsetof(VariableBlock, Y);
    default: return offsetof(VariableBlock, Z);
    }
}

bool isBinaryOperator(unsigned char code) { return code == '+' || code == '-' || code == '*' || code == '/' || code == '^'; }

// The deepest value stack of a well-formed program, or 0 when the items are not one formula
// (too few operands, more than one value at the end, an unknown code, no end mark).
std::size_t deepestStack(const PostfixProgram& program)
{
    std::size_t depth = 0, deepest = 0;
    for (const PostfixItem& item : program.Items) {
        const unsigned char code = item.Code;
        if (code == Code::End)
            return depth == 1 ? deepest : 0;
        if (code == Code::Number || Code::isVariable(code)) {
            deepest = std::max(deepest, ++depth);
        } else if (isBinaryOperator(code)) {
            if (depth < 2)
                return 0;
            --depth;
        } else if (code == Code::Negation || Code::isFunction(code)) {
            if (depth < 1)
                return 0;
        } else {
            return 0;
        }
    }
    return 0;
}

// Where a value of the formula is while the code runs. A constant sits in the code's constant
// pool and a variable in the block, both read straight from there; a computed value is a
// double in the frame's slot of its stack position, or already in the caller's result.
struct Operand {
    enum Kind { Constant, Variable, Slot, Result } kind;
    double value = 0;         // Constant
    std::int32_t offset = 0;  // Variable: in the block; Slot: in the frame
};

class Failure : public asmjit::ErrorHandler {
public:
    void handleError(asmjit::Error, const char*, asmjit::BaseEmitter*) override { failed = true; }
    bool failed = false;
};

// Register use: rbx holds the variable block and r12 the result pointer (both kept across
// calls); rax, rcx and rdx are scratch. The frame is [rsp]: the caller's control word, then
// one slot per stack position.
class Generator {
public:
    Generator(const PostfixProgram& program, asmjit::CodeHolder& code, std::size_t depth)
        : program_(program), a_(&code), frameSize_(8 + 8 * ((depth + 1) / 2 * 2))
    {
        operands_.reserve(depth);
    }

    void generate()
    {
        prologue();
        checkVariables();
        std::size_t index = 0;
        for (; program_.Items[index].Code != Code::End; ++index) {
            const PostfixItem& item = program_.Items[index];
            last_ = program_.Items[index + 1].Code == Code::End;
            if (item.Code == Code::Number)
                operands_.push_back({Operand::Constant, item.Value});
            else if (Code::isVariable(item.Code))
                operands_.push_back({Operand::Variable, 0, variableOffset(item.Code)});
            else if (isBinaryOperator(item.Code))
                binary(item.Code);
            else
                function(item.Code);
        }
        finish();
        coldPaths();
        constantPool();
    }

private:
    // ---- Operands

    x86::Mem memory(const Operand& operand)
    {
        switch (operand.kind) {
        case Operand::Constant: return x86::qword_ptr(constant(operand.value));
        case Operand::Variable: return x86::qword_ptr(x86::rbx, operand.offset);
        case Operand::Slot: return x86::qword_ptr(x86::rsp, operand.offset);
        case Operand::Result: break;
        }
        return x86::qword_ptr(x86::r12);
    }

    asmjit::Label constant(double value)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        const auto [entry, added] = constants_.try_emplace(bits);
        if (added)
            entry->second = a_.newLabel();
        return entry->second;
    }

    // The place of the value that replaces the top `consumed` operands: the slot of its stack
    // position, or the caller's result when it is the formula's last operation.
    Operand destination(std::size_t consumed)
    {
        const std::size_t position = operands_.size() - consumed;
        operands_.resize(position);
        if (last_)
            return {Operand::Result};
        return {Operand::Slot, 0, static_cast<std::int32_t>(8 + 8 * position)};
    }

    Operand pop()
    {
        const Operand operand = operands_.back();
        operands_.pop_back();
        return operand;
    }

    // ---- Operations

    void binary(unsigned char code)
    {
        const Operand right = operands_[operands_.size() - 1];
        const Operand left = operands_[operands_.size() - 2];
        if (left.kind == Operand::Constant && right.kind == Operand::Constant) {
            if (const auto folded = foldBinary(code, left.value, right.value)) {
                operands_.resize(operands_.size() - 2);
                operands_.push_back({Operand::Constant, *folded});
                return;
            }
        }
        switch (code) {
        case '+': return arithmetic(left, right, X87::Add, destination(2));
        case '-': return arithmetic(left, right, X87::Subtract, destination(2));
        case '*': return arithmetic(left, right, X87::Multiply, destination(2));
        case '/': return divide(left, right);
        default: return power(left, right);
        }
    }

    void function(unsigned char code)
    {
        const Operand argument = operands_.back();
        if (argument.kind == Operand::Constant) {
            if (const auto folded = foldFunction(code, argument.value)) {
                operands_.back() = {Operand::Constant, *folded};
                return;
            }
        }
        switch (code) {
        case Code::Negation: return flipSign(argument, SignChange::Flip);
        case Code::Abs: return flipSign(argument, SignChange::Clear);
        case Code::Sqr: return arithmetic(argument, argument, X87::Multiply, destination(1));
        case Code::Sqrt: return squareRoot(argument);
        default: return call(functionHelperOf(code), argument);
        }
    }

    // The operations on constants alone are done now, with the interpreter's arithmetic,
    // unless they fail: then they stay, to fail at their turn.
    static std::optional<double> foldBinary(unsigned char code, double left, double right)
    {
        try {
            DomainError error = DomainError::None;
            const double value = applyOperator(code, left, right, error);
            if (error == DomainError::None)
                return value;
        } catch (const Fault&) {
        }
        return std::nullopt;
    }

    static std::optional<double> foldFunction(unsigned char code, double argument)
    {
        try {
            DomainError error = DomainError::None;
            const double value = applyFunction(code, argument, error);
            if (error == DomainError::None)
                return value;
        } catch (const Fault&) {
        }
        return std::nullopt;
    }

    enum class X87 { Add, Subtract, Multiply, Divide };

    // left op right in extended precision, stored as a double.
    void arithmetic(const Operand& left, const Operand& right, X87 operation, const Operand& result)
    {
        a_.fld(memory(left));
        const x86::Mem operand = memory(right);
        switch (operation) {
        case X87::Add: a_.fadd(operand); break;
        case X87::Subtract: a_.fsub(operand); break;
        case X87::Multiply: a_.fmul(operand); break;
        case X87::Divide: a_.fdiv(operand); break;
        }
        a_.fstp(memory(result));
        operands_.push_back(result);
    }

    enum class SignChange { Flip, Clear };

    // Negation and ABS change the sign bit alone, exactly.
    void flipSign(const Operand& argument, SignChange change)
    {
        const Operand result = destination(1);
        a_.mov(x86::rax, memory(argument));
        if (change == SignChange::Flip)
            a_.btc(x86::rax, asmjit::imm(63));
        else
            a_.btr(x86::rax, asmjit::imm(63));
        a_.mov(memory(result), x86::rax);
        operands_.push_back(result);
    }

    // Jumps to the domain error when |value| < 10^-15 (as a double: |value| <= BelowEpsilon).
    void checkNotBelowEpsilon(const Operand& value, DomainError error)
    {
        if (value.kind == Operand::Constant) {
            if (std::fabs(value.value) <= BelowEpsilon)
                a_.jmp(domainExit(error));
            return;
        }
        std::uint64_t bound;
        std::memcpy(&bound, &BelowEpsilon, sizeof bound);
        a_.mov(x86::rax, memory(value));
        a_.add(x86::rax, x86::rax);
        a_.mov(x86::rcx, asmjit::imm(bound << 1));
        a_.cmp(x86::rax, x86::rcx);
        a_.jbe(domainExit(error));
    }

    void divide(const Operand& left, const Operand& right)
    {
        checkNotBelowEpsilon(right, DomainError::DivisionByZero);
        // By a power of two the quotient is the product with its reciprocal, exactly: the
        // multiplication is several times faster.
        if (right.kind == Operand::Constant) {
            int exponent = 0;
            const double fraction = std::frexp(right.value, &exponent);
            if (std::fabs(fraction) == 0.5 && exponent > -1000 && exponent < 1000)
                return arithmetic(left, {Operand::Constant, 1 / right.value}, X87::Multiply, destination(2));
        }
        arithmetic(left, right, X87::Divide, destination(2));
    }

    // The power rule: a constant whole exponent as the interpreter's wholePower, anything else
    // by the engine's power().
    void power(const Operand& base, const Operand& exponent)
    {
        std::int32_t n = 0;
        bool whole = false;
        if (exponent.kind == Operand::Constant) {
            try {
                whole = isWhole(exponent.value, n);
            } catch (const Fault&) {  // beyond 32 bits: faults at its turn, in power()
            }
        }
        if (!whole)
            return call(powerHelper, base, exponent);
        if (n < 0) {
            checkNotBelowEpsilon(base, DomainError::BadPowerBase);
            return callIntegerPower(n, base);
        }
        switch (n) {
        case 0:
            destination(2);
            operands_.push_back({Operand::Constant, 1});
            return;
        case 1:
            destination(2);
            return copy(base);
        case 2:
        case 3:
        case 4: {
            // The products of the interpreter, base * base, then * base, each stored. The
            // partial products go to the exponent's slot: the result's may hold the base.
            const Operand result = destination(2);
            const Operand partial{Operand::Slot, 0, static_cast<std::int32_t>(8 + 8 * (operands_.size() + 1))};
            a_.fld(memory(base));
            a_.fmul(memory(base));
            for (std::int32_t i = 2; i < n; ++i) {
                a_.fstp(memory(partial));
                a_.fld(memory(partial));
                a_.fmul(memory(base));
            }
            a_.fstp(memory(result));
            operands_.push_back(result);
            return;
        }
        default: return callIntegerPower(n, base);
        }
    }

    // A value that stays what it is; as the formula's result it goes to the caller's result.
    void copy(const Operand& value)
    {
        if (!last_ || value.kind == Operand::Result)
            return operands_.push_back(value);
        store(value);
        operands_.push_back({Operand::Result});
    }

    void store(const Operand& value)
    {
        if (value.kind == Operand::Constant) {
            std::uint64_t bits;
            std::memcpy(&bits, &value.value, sizeof bits);
            a_.mov(x86::rax, asmjit::imm(bits));
        } else {
            a_.mov(x86::rax, memory(value));
        }
        a_.mov(x86::qword_ptr(x86::r12), x86::rax);
    }

    void squareRoot(const Operand& argument)
    {
        // Negative: the sign bit set and not -0 (whose root is -0).
        a_.mov(x86::rax, memory(argument));
        a_.mov(x86::rcx, asmjit::imm(SignBit));
        a_.cmp(x86::rax, x86::rcx);
        a_.ja(domainExit(DomainError::NegativeSquareRoot));
        const Operand result = destination(1);
        a_.fld(memory(argument));
        a_.fsqrt();
        a_.fstp(memory(result));
        operands_.push_back(result);
    }

    // ---- Calls into C++

    void call(FunctionHelper helper, const Operand& argument)
    {
        a_.movsd(x86::xmm0, memory(argument));
        finishCall(reinterpret_cast<const void*>(helper), destination(1));
    }

    void call(HelperResult (*helper)(double, double) noexcept, const Operand& base, const Operand& exponent)
    {
        a_.movsd(x86::xmm0, memory(base));
        a_.movsd(x86::xmm1, memory(exponent));
        finishCall(reinterpret_cast<const void*>(helper), destination(2));
    }

    void callIntegerPower(std::int32_t n, const Operand& base)
    {
        a_.movsd(x86::xmm0, memory(base));
        a_.mov(x86::edi, asmjit::imm(n));
        finishCall(reinterpret_cast<const void*>(integerPowerHelper), destination(2));
    }

    // A fault of the code before the call comes first; the helper's status next. A helper
    // that succeeds may leave flags of its own inner work, which are no fault of the formula.
    void finishCall(const void* helper, const Operand& result)
    {
        a_.fnstsw(x86::ax);
        a_.test(x86::al, asmjit::imm(InvalidFlag | OverflowFlag));
        a_.jnz(flagFault_);
        a_.mov(x86::rax, asmjit::imm(reinterpret_cast<std::uint64_t>(helper)));
        a_.call(x86::rax);
        a_.test(x86::eax, x86::eax);
        a_.jnz(helperFault_);
        a_.movsd(memory(result), x86::xmm0);
        const asmjit::Label clean = a_.newLabel();
        a_.fnstsw(x86::ax);
        a_.test(x86::al, asmjit::imm(InvalidFlag | OverflowFlag));
        a_.jz(clean);
        a_.fnclex();
        a_.bind(clean);
        operands_.push_back(result);
    }

    // ---- Entry and exits

    void prologue()
    {
        a_.push(x86::rbx);
        a_.push(x86::r12);
        a_.sub(x86::rsp, asmjit::imm(frameSize_));  // rsp is 16-aligned for calls
        a_.mov(x86::rbx, x86::rdi);
        a_.mov(x86::r12, x86::rsi);
        // Run under the defined control word; the caller's comes back at the exit.
        a_.fnstcw(x86::word_ptr(x86::rsp));
        a_.cmp(x86::word_ptr(x86::rsp), asmjit::imm(DefaultControlWord));
        a_.jne(setControlWord_);
        a_.bind(controlWordSet_);
        // Flags left by earlier code are not this run's faults.
        a_.fnstsw(x86::ax);
        a_.test(x86::al, asmjit::imm(InvalidFlag | OverflowFlag));
        a_.jnz(clearFlags_);
        a_.bind(flagsClear_);
    }

    // The arithmetic below relies on finite inputs (see the flags above); an infinite or NaN
    // variable goes to the interpreter.
    void checkVariables()
    {
        bool any = false;
        for (const char letter : {'K', 'N', 'R', 'S', 'T', 'X', 'Y', 'Z'}) {
            bool used = false;
            for (const PostfixItem& item : program_.Items) {
                if (item.Code == Code::End)
                    break;
                used |= item.Code == static_cast<unsigned char>(letter);
            }
            if (!used)
                continue;
            if (!any)
                a_.mov(x86::rcx, asmjit::imm(NonFiniteShifted));
            any = true;
            a_.mov(x86::rax, x86::qword_ptr(x86::rbx, variableOffset(letter)));
            a_.add(x86::rax, x86::rax);
            a_.cmp(x86::rax, x86::rcx);
            a_.jae(interpret_);
        }
    }

    void finish()
    {
        copy(operands_.back());
        a_.fnstsw(x86::ax);
        a_.test(x86::al, asmjit::imm(InvalidFlag | OverflowFlag));
        a_.jnz(flagFault_);
        a_.xor_(x86::eax, x86::eax);
        a_.bind(exit_);
        a_.cmp(x86::word_ptr(x86::rsp), asmjit::imm(DefaultControlWord));
        a_.jne(restoreControlWord_);
        a_.bind(controlWordRestored_);
        a_.add(x86::rsp, asmjit::imm(frameSize_));
        a_.pop(x86::r12);
        a_.pop(x86::rbx);
        a_.ret();
    }

    asmjit::Label domainExit(DomainError error)
    {
        const auto [entry, added] = domainExits_.try_emplace(error);
        if (added)
            entry->second = a_.newLabel();
        return entry->second;
    }

    // Out of the way of the straight path: the exits that end a run early.
    void coldPaths()
    {
        a_.bind(setControlWord_);
        a_.fldcw(x86::word_ptr(defaultControlWord_));
        a_.jmp(controlWordSet_);

        a_.bind(restoreControlWord_);
        a_.fldcw(x86::word_ptr(x86::rsp));
        a_.jmp(controlWordRestored_);

        a_.bind(clearFlags_);
        a_.fnclex();
        a_.jmp(flagsClear_);

        a_.bind(interpret_);
        a_.mov(x86::eax, asmjit::imm(nativeStatus::Interpret));
        a_.jmp(exit_);

        // A domain error, unless an overflow came first.
        const asmjit::Label domainError = a_.newLabel();
        for (const auto& [error, label] : domainExits_) {
            a_.bind(label);
            a_.mov(x86::edx, asmjit::imm(statusOf(error)));
            a_.jmp(domainError);
        }
        a_.bind(domainError);
        a_.fnstsw(x86::ax);
        a_.test(x86::al, asmjit::imm(InvalidFlag | OverflowFlag));
        a_.jnz(flagFault_);
        a_.mov(x86::eax, x86::edx);
        a_.jmp(exit_);

        // ax holds the status word.
        a_.bind(flagFault_);
        a_.test(x86::al, asmjit::imm(OverflowFlag));
        a_.mov(x86::eax, asmjit::imm(nativeStatus::ofFault(FaultKind::Overflow)));
        a_.mov(x86::ecx, asmjit::imm(nativeStatus::ofFault(FaultKind::InvalidOperation)));
        a_.cmovz(x86::eax, x86::ecx);
        a_.fnclex();
        a_.jmp(exit_);

        a_.bind(helperFault_);
        a_.fnclex();
        a_.jmp(exit_);
    }

    void constantPool()
    {
        a_.align(asmjit::AlignMode::kData, 8);
        for (const auto& [bits, label] : constants_) {
            a_.bind(label);
            a_.embedUInt64(bits);
        }
        a_.bind(defaultControlWord_);
        a_.embedUInt16(DefaultControlWord);
    }

    const PostfixProgram& program_;
    x86::Assembler a_;
    std::size_t frameSize_;
    std::vector<Operand> operands_;
    bool last_ = false;
    std::map<std::uint64_t, asmjit::Label> constants_;
    std::map<DomainError, asmjit::Label> domainExits_;
    asmjit::Label exit_ = a_.newLabel();
    asmjit::Label setControlWord_ = a_.newLabel(), controlWordSet_ = a_.newLabel();
    asmjit::Label restoreControlWord_ = a_.newLabel(), controlWordRestored_ = a_.newLabel();
    asmjit::Label clearFlags_ = a_.newLabel(), flagsClear_ = a_.newLabel();
    asmjit::Label interpret_ = a_.newLabel();
    asmjit::Label flagFault_ = a_.newLabel(), helperFault_ = a_.newLabel();
    asmjit::Label defaultControlWord_ = a_.newLabel();
};

// Copies the assembled code into memory of its own: written while only writable, then made
// only readable and executable.
std::shared_ptr<const NativeCode> place(asmjit::CodeHolder& code)
{
    using asmjit::VirtMem::MemoryFlags;
    if (code.flatten() != asmjit::kErrorOk || code.resolveUnresolvedLinks() != asmjit::kErrorOk)
        return nullptr;
    const std::size_t size = code.codeSize();
    void* memory = nullptr;
    if (asmjit::VirtMem::alloc(&memory, size, MemoryFlags::kAccessRW) != asmjit::kErrorOk)
        return nullptr;
    if (code.relocateToBase(reinterpret_cast<std::uint64_t>(memory)) != asmjit::kErrorOk ||
        code.copyFlattenedData(memory, size, asmjit::CopySectionFlags::kPadTargetBuffer) != asmjit::kErrorOk ||
        asmjit::VirtMem::protect(memory, size, MemoryFlags::kAccessRX) != asmjit::kErrorOk) {
        asmjit::VirtMem::release(memory, size);
        return nullptr;
    }
    asmjit::VirtMem::flushInstructionCache(memory, size);
    return std::make_shared<const NativeCode>(memory, size, reinterpret_cast<NativeCode::Entry>(memory));
}

}  // namespace

NativeCode::~NativeCode() { asmjit::VirtMem::release(memory_, size_); }

std::shared_ptr<const NativeCode> GenerateNativeCode(const PostfixProgram& program)
{
    const std::size_t depth = deepestStack(program);
    if (depth == 0)
        return nullptr;
    asmjit::CodeHolder code;
    Failure failure;
    if (code.init(asmjit::Environment::host()) != asmjit::kErrorOk)
        return nullptr;
    code.setErrorHandler(&failure);
    Generator(program, code, depth).generate();
    if (failure.failed)
        return nullptr;
    return place(code);
}

bool NativeCodeIsBuiltIn() { return true; }

#else

NativeCode::~NativeCode() = default;

std::shared_ptr<const NativeCode> GenerateNativeCode(const PostfixProgram&) { return nullptr; }

bool NativeCodeIsBuiltIn() { return false; }

#endif
