#include "NativeGenerator.h"

#include "Arithmetic.h"
#include "Native.h"
#include "NativeHelpers.h"
#include "Variables.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace native {

using namespace engine;

std::size_t deepestStack(const PostfixProgram& program)
{
    std::size_t depth = 0, deepest = 0;
    for (const PostfixItem& item : program.Items) {
        const unsigned char code = item.Code;
        if (code == Code::End)
            return depth == 1 ? deepest : 0;
        if (code == Code::Number || Code::isVariable(code)) {
            deepest = std::max(deepest, ++depth);
        } else if (Code::isOperator(code)) {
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

namespace {

namespace x86 = asmjit::x86;

// The x87 control word the arithmetic is defined under: extended precision, rounding to
// nearest, every exception masked.
constexpr std::uint16_t DefaultControlWord = 0x037F;
// A double's bits shifted left by one (the sign dropped) are at least this when it is
// infinite or NaN.
constexpr std::uint64_t NonFiniteShifted = 0xFFE0000000000000;
constexpr std::uint64_t SignBit = 0x8000000000000000;

std::uint64_t bitsOf(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Where a variable's field lies in the block the code reads.
std::int32_t variableOffset(unsigned char letter)
{
    static constexpr VariableBlock block{};
    const auto field = reinterpret_cast<const char*>(&(block.*fieldOf<double>(letter)));
    return static_cast<std::int32_t>(field - reinterpret_cast<const char*>(&block));
}

// Whether the code will call into C++ (it then keeps its registers across the calls).
// Conservative: a call may still be folded away.
bool mayCall(const PostfixProgram& program)
{
    for (std::size_t i = 0; program.Items[i].Code != Code::End; ++i) {
        const unsigned char code = program.Items[i].Code;
        if (code == '^') {
            const PostfixItem& exponent = program.Items[i - 1];
            const bool shortWholePower = exponent.Code == Code::Number && exponent.Value >= 0 && exponent.Value <= 4 &&
                                         exponent.Value == std::floor(exponent.Value);
            if (!shortWholePower)
                return true;
        } else if (Code::isFunction(code) && code != Code::Abs && code != Code::Sqr && code != Code::Sqrt) {
            return true;
        }
    }
    return false;
}

// Where a value of the formula is while the code runs. A constant sits in the code's constant
// pool and a variable in the block, both read straight from there; a computed value is a
// double in the frame's slot of its stack position, or already in the caller's result.
struct Operand {
    enum Kind { Constant, Variable, Slot, Result } kind;
    double value = 0;         // Constant
    std::int32_t offset = 0;  // Variable: in the block; Slot: in the frame
};

// How faults are found without exceptions and without the x87 status word (reading it waits
// for every operation before it, which would cost more than the formula): the variables are
// checked finite on entry, so before the first overflow every value is finite, and no
// operation on finite values gives NaN (divisors and square-root arguments are checked). So a
// value that is infinite or NaN means an overflow came before it: the first fault, as the
// interpreter reports it. Such a value reaches the result, unless a division by it or a call
// with it makes it finite again: those are checked, and so is the result. Where a domain error
// or a helper's fault ends the run, the values computed before it and not yet used are
// checked too, for an overflow that came first.
//
// Register use: vars_ holds the variable block, result_ the result pointer, nonFinite_ the
// bound above and recent_ the thread's RecentValues (in registers that calls keep where the
// code calls); rax, rcx and rdx are scratch. asmjit lays out the frame for the calling
// convention (saved registers, alignment for calls); its local area holds the caller's control
// word, then one slot per stack position.
class Generator {
public:
    // The calls of each function use the slots from firstSlot on (modulo the slot count).
    Generator(const PostfixProgram& program, asmjit::CodeHolder& code, std::size_t depth, std::size_t firstSlot)
        : program_(program), a_(&code), calls_(mayCall(program)), firstSlot_(firstSlot)
    {
        operands_.reserve(depth);
        if (calls_) {
            vars_ = x86::rbx, result_ = x86::r12, nonFinite_ = x86::r13, recent_ = x86::r14;
        } else {
            vars_ = x86::rdi, result_ = x86::rsi, nonFinite_ = x86::r8;
        }
        setUpFrame(1 + depth);
    }

    void generate()
    {
        prologue();
        checkVariables();
        for (std::size_t index = 0; program_.Items[index].Code != Code::End; ++index) {
            const PostfixItem& item = program_.Items[index];
            last_ = program_.Items[index + 1].Code == Code::End;
            if (item.Code == Code::Number)
                operands_.push_back({Operand::Constant, item.Value});
            else if (Code::isVariable(item.Code))
                operands_.push_back({Operand::Variable, 0, variableOffset(item.Code)});
            else if (Code::isOperator(item.Code))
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
        case Operand::Variable: return x86::qword_ptr(vars_, operand.offset);
        case Operand::Slot: return x86::qword_ptr(x86::rsp, operand.offset);
        case Operand::Result: break;
        }
        return x86::qword_ptr(result_);
    }

    static bool computed(const Operand& operand)
    {
        return operand.kind == Operand::Slot || operand.kind == Operand::Result;
    }

    asmjit::Label constant(double value)
    {
        const auto [entry, added] = constants_.try_emplace(bitsOf(value));
        if (added)
            entry->second = a_.newLabel();
        return entry->second;
    }

    Operand slot(std::size_t position)
    {
        return {Operand::Slot, 0, localStack_ + static_cast<std::int32_t>(8 + 8 * position)};
    }

    // The place of the value that replaces the top `consumed` operands: the slot of its stack
    // position, or the caller's result when it is the formula's last operation.
    Operand destination(std::size_t consumed)
    {
        const std::size_t position = operands_.size() - consumed;
        operands_.resize(position);
        if (last_)
            return {Operand::Result};
        return slot(position);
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
        case Code::Negation: return changeSign(argument, SignChange::Flip);
        case Code::Abs: return changeSign(argument, SignChange::Clear);
        case Code::Sqr: return arithmetic(argument, argument, X87::Multiply, destination(1));
        case Code::Sqrt: return squareRoot(argument);
        default:
            if (const InfallibleHelper helper = infallibleHelperOf(code))
                return callInfallible(helper, recentTableOf(code), argument);
            return call(functionHelperOf(code), argument);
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
    void changeSign(const Operand& argument, SignChange change)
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

    // Jumps to the overflow exit when a computed value is infinite or NaN.
    void checkFinite(const Operand& value)
    {
        if (!computed(value))
            return;  // constants are finite, variables were checked on entry
        a_.mov(x86::rax, memory(value));
        a_.add(x86::rax, x86::rax);
        a_.cmp(x86::rax, nonFinite_);
        a_.jae(overflow_);
    }

    // The domain error when |value| < 10^-15 (as a double: |value| <= belowEpsilon); the
    // overflow exit when it is infinite or NaN (a division by it, or a power of it, would hide
    // that).
    void checkAboveEpsilon(const Operand& value, DomainError error)
    {
        if (value.kind == Operand::Constant) {
            if (std::fabs(value.value) <= belowEpsilon)
                a_.jmp(domainExit(error));
            return;
        }
        a_.mov(x86::rax, memory(value));
        a_.add(x86::rax, x86::rax);
        a_.mov(x86::rcx, asmjit::imm(bitsOf(belowEpsilon) << 1));
        a_.cmp(x86::rax, x86::rcx);
        a_.jbe(domainExit(error));
        if (computed(value)) {
            a_.cmp(x86::rax, nonFinite_);
            a_.jae(overflow_);
        }
    }

    void divide(const Operand& left, const Operand& right)
    {
        checkAboveEpsilon(right, DomainError::DivisionByZero);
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
            checkAboveEpsilon(base, DomainError::BadPowerBase);
            return callIntegerPower(n, base);
        }
        switch (n) {
        case 0:
            checkFinite(base);  // the base is dropped, with any overflow in it
            destination(2);
            operands_.push_back({Operand::Constant, 1});
            return;
        case 1: destination(2); return copy(base);
        case 2:
        case 3:
        case 4: {
            // The products of the interpreter, base * base, then * base, each stored. The
            // partial products go to the exponent's slot: the result's may hold the base.
            const Operand result = destination(2);
            const Operand partial = slot(operands_.size() + 1);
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
        if (value.kind == Operand::Constant)
            a_.mov(x86::rax, asmjit::imm(bitsOf(value.value)));
        else
            a_.mov(x86::rax, memory(value));
        a_.mov(x86::qword_ptr(result_), x86::rax);
        operands_.push_back({Operand::Result});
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
        checkFinite(argument);
        a_.movsd(x86::xmm0, memory(argument));
        finishCall(reinterpret_cast<const void*>(helper), 1);
    }

    // When the slot of this call holds its argument (the bits: -0 is not 0) its value is
    // taken again: along a row of a grid, cos(y) is the same for the whole row. Otherwise the
    // call, and the slot refilled.
    void callInfallible(InfallibleHelper helper, std::size_t table, const Operand& argument)
    {
        checkFinite(argument);
        const std::size_t slot = (firstSlot_ + sites_[table]++) % RecentValues::Slots;
        const auto offset =
            static_cast<std::int32_t>(offsetof(RecentValues, table) +
                                      sizeof(RecentValues::Slot) * (table * RecentValues::Slots + slot));
        const x86::Mem key = x86::qword_ptr(recent_, offset), value = x86::qword_ptr(recent_, offset + 8);
        const asmjit::Label miss = a_.newLabel(), done = a_.newLabel();
        a_.mov(x86::rax, memory(argument));
        const Operand result = destination(1);
        a_.cmp(x86::rax, key);
        a_.jne(miss);
        a_.movsd(x86::xmm0, value);
        a_.jmp(done);
        a_.bind(miss);
        a_.mov(key, x86::rax);
        a_.movq(x86::xmm0, x86::rax);
        a_.mov(x86::rax, asmjit::imm(reinterpret_cast<std::uint64_t>(helper)));
        a_.call(x86::rax);
        a_.movsd(value, x86::xmm0);
        a_.bind(done);
        a_.movsd(memory(result), x86::xmm0);
        operands_.push_back(result);
    }

    void call(HelperResult (*helper)(double, double) noexcept, const Operand& base, const Operand& exponent)
    {
        checkFinite(base);
        checkFinite(exponent);
        a_.movsd(x86::xmm0, memory(base));
        a_.movsd(x86::xmm1, memory(exponent));
        finishCall(reinterpret_cast<const void*>(helper), 2);
    }

    void callIntegerPower(std::int32_t n, const Operand& base)
    {
        checkFinite(base);
        a_.movsd(x86::xmm0, memory(base));
        a_.mov(x86::edi, asmjit::imm(n));
        finishCall(reinterpret_cast<const void*>(integerPowerHelper), 2);
    }

    // The helper answers the value in xmm0 and its status in eax.
    void finishCall(const void* helper, std::size_t consumed)
    {
        const asmjit::Label fault = a_.newLabel();
        exits_.push_back({fault, pendingBefore(consumed), std::nullopt});
        const Operand result = destination(consumed);
        a_.mov(x86::rax, asmjit::imm(reinterpret_cast<std::uint64_t>(helper)));
        a_.call(x86::rax);
        a_.test(x86::eax, x86::eax);
        a_.jnz(fault);
        a_.movsd(memory(result), x86::xmm0);
        operands_.push_back(result);
    }

    // The computed values below the top `consumed` operands.
    std::vector<Operand> pendingBefore(std::size_t consumed) const
    {
        std::vector<Operand> pending;
        for (std::size_t i = 0; i + consumed < operands_.size(); ++i)
            if (computed(operands_[i]))
                pending.push_back(operands_[i]);
        return pending;
    }

    // A domain error here; each place has its own way out, which looks for an earlier
    // overflow among the values computed before it (the checked operands included).
    asmjit::Label domainExit(DomainError error)
    {
        const asmjit::Label label = a_.newLabel();
        exits_.push_back({label, pendingBefore(0), statusOf(error)});
        return label;
    }

    // ---- Entry and exits

    // The frame for the entry's signature (NativeCode::Entry): the registers the code keeps,
    // the local area of `slotCount` doubles, and the arguments moved to the registers the code
    // reads them from. Code that calls nothing reads them where they arrive and never looks
    // at RecentValues.
    void setUpFrame(std::size_t slotCount)
    {
        using Signature = asmjit::FuncSignatureT<std::uint32_t, const VariableBlock*, double*, RecentValues*>;
        check(function_.init(Signature(asmjit::CallConvId::kHost), a_.environment()));
        check(frame_.init(function_));
        if (calls_)
            frame_.setFuncCalls();
        frame_.setLocalStackSize(static_cast<std::uint32_t>(8 * slotCount));
        frame_.addDirtyRegs(vars_, result_, nonFinite_);
        arguments_.reset(&function_);
        if (calls_) {
            frame_.addDirtyRegs(recent_);
            arguments_.assignAll(vars_, result_, recent_);
        } else {
            arguments_.assignAll(vars_, result_);
        }
        check(arguments_.updateFuncFrame(frame_));
        check(frame_.finalize());
        localStack_ = static_cast<std::int32_t>(frame_.localStackOffset());
    }

    // An error of asmjit's frame support counts as one of the assembler: no code is made.
    void check(asmjit::Error error)
    {
        if (error != asmjit::kErrorOk)
            a_.reportError(error);
    }

    x86::Mem controlWord() const { return x86::word_ptr(x86::rsp, localStack_); }

    void prologue()
    {
        a_.emitProlog(frame_);
        a_.emitArgsAssignment(frame_, arguments_);
        a_.mov(nonFinite_, asmjit::imm(NonFiniteShifted));
        // Run under the defined control word; the caller's comes back at the exit.
        a_.fnstcw(controlWord());
        a_.cmp(controlWord(), asmjit::imm(DefaultControlWord));
        a_.jne(setControlWord_);
        a_.bind(controlWordSet_);
    }

    // The arithmetic relies on finite inputs (see above); an infinite or NaN variable goes to
    // the interpreter.
    void checkVariables()
    {
        for (const VariableSlot<double>& variable : VariableSlots<double>) {
            bool used = false;
            for (std::size_t i = 0; program_.Items[i].Code != Code::End; ++i)
                used |= program_.Items[i].Code == variable.letter;
            if (!used)
                continue;
            a_.mov(x86::rax, x86::qword_ptr(vars_, variableOffset(variable.letter)));
            a_.add(x86::rax, x86::rax);
            a_.cmp(x86::rax, nonFinite_);
            a_.jae(interpret_);
        }
    }

    void finish()
    {
        const Operand value = operands_.back();
        checkFinite(value);
        copy(value);
        a_.xor_(x86::eax, x86::eax);
        a_.bind(exit_);
        a_.cmp(controlWord(), asmjit::imm(DefaultControlWord));
        a_.jne(restoreControlWord_);
        a_.bind(controlWordRestored_);
        a_.emitEpilog(frame_);
    }

    // Out of the way of the straight path: the exits that end a run early.
    void coldPaths()
    {
        a_.bind(setControlWord_);
        a_.fldcw(x86::word_ptr(defaultControlWord_));
        a_.jmp(controlWordSet_);

        a_.bind(restoreControlWord_);
        a_.fldcw(controlWord());
        a_.jmp(controlWordRestored_);

        // The comments name the statuses in a listing.
        a_.bind(interpret_);
        a_.setInlineComment("interpret");
        a_.mov(x86::eax, asmjit::imm(nativeStatus::Interpret));
        a_.jmp(exit_);

        a_.bind(overflow_);
        a_.setInlineComment("overflow");
        a_.mov(x86::eax, asmjit::imm(nativeStatus::ofFault(FaultKind::Overflow)));
        a_.jmp(exit_);

        for (const Exit& exit : exits_) {
            a_.bind(exit.label);
            if (exit.status) {
                a_.setInlineComment("domain error");
                a_.mov(x86::eax, asmjit::imm(*exit.status));  // else the helper's, in eax
            }
            for (const Operand& value : exit.pending) {
                a_.mov(x86::rdx, memory(value));
                a_.add(x86::rdx, x86::rdx);
                a_.cmp(x86::rdx, nonFinite_);
                a_.jae(overflow_);
            }
            a_.jmp(exit_);
        }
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

    struct Exit {
        asmjit::Label label;
        std::vector<Operand> pending;
        std::optional<std::uint32_t> status;
    };

    const PostfixProgram& program_;
    x86::Assembler a_;
    bool calls_;
    std::size_t firstSlot_;
    std::size_t sites_[RecentValues::Functions] = {};  // the calls generated so far, by function
    x86::Gp vars_, result_, nonFinite_, recent_;
    asmjit::FuncDetail function_;
    asmjit::FuncFrame frame_;
    asmjit::FuncArgsAssignment arguments_;
    std::int32_t localStack_ = 0;  // where the local area starts, from rsp
    std::vector<Operand> operands_;
    bool last_ = false;
    std::map<std::uint64_t, asmjit::Label> constants_;
    std::vector<Exit> exits_;
    asmjit::Label exit_ = a_.newLabel();
    asmjit::Label setControlWord_ = a_.newLabel(), controlWordSet_ = a_.newLabel();
    asmjit::Label restoreControlWord_ = a_.newLabel(), controlWordRestored_ = a_.newLabel();
    asmjit::Label interpret_ = a_.newLabel(), overflow_ = a_.newLabel();
    asmjit::Label defaultControlWord_ = a_.newLabel();
};

static_assert(sizeof(RecentValues::Slot) == 16 && offsetof(RecentValues::Slot, value) == 8);

}  // namespace

void emitProgram(const PostfixProgram& program, asmjit::CodeHolder& code, std::size_t depth, std::size_t firstSlot)
{
    Generator(program, code, depth, firstSlot).generate();
}

}  // namespace native
