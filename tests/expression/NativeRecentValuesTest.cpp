// The machine code takes the value of sin, cos or arctan again when a call meets the argument
// it met last, from slots that every program on the thread shares (RecentValues). Whatever
// the order of programs, functions and arguments, and on any number of threads at once, each
// result must have the interpreter's bits: a slot that served another function, another
// program or another thread's argument would show as a wrong bit pattern.
#include "plane/expression/Expression.h"
#include "plane/expression/Native.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

PostfixProgram compiled(const std::string& text)
{
    PostfixProgram program;
    std::string error;
    CompileExpression(text, error, program, FormulaLanguage::Standard);
    EXPECT_EQ(error, "") << text;
    EXPECT_EQ(program.Native != nullptr, nativeCodeIsBuiltIn()) << text;
    return program;
}

// How one evaluation ended: the result's bits, the error text, or the fault (an infinite or
// NaN variable goes to the interpreter, which may throw).
struct Outcome {
    std::uint64_t bits = 0;
    std::string error;
    int fault = -1;
    bool operator==(const Outcome&) const = default;
};

template <typename Evaluate>
Outcome outcomeOf(Evaluate evaluate)
{
    std::string error;
    try {
        const double value = evaluate(error);
        return {error.empty() ? std::bit_cast<std::uint64_t>(value) : 0, error};
    } catch (const Fault& fault) {
        return {0, "", static_cast<int>(fault.kind())};
    }
}

Outcome native(const PostfixProgram& program, const VariableBlock& variables)
{
    return outcomeOf([&](std::string& error) { return EvaluateExpression(program, error, variables); });
}

Outcome reference(const PostfixProgram& program, const VariableBlock& variables)
{
    return outcomeOf([&](std::string& error) { return evaluateItems(program, error, variables); });
}

std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
    return out << std::hex << outcome.bits << std::dec << " \"" << outcome.error << "\" fault " << outcome.fault;
}

// More sines than a function has slots: the first and the seventeenth call share a slot
// within one program.
std::string manySines()
{
    std::string text = "sin(x)";
    for (int k = 1; k <= static_cast<int>(RecentValues::Slots) + 2; ++k)
        text += "+sin(x+" + std::to_string(k) + ")";
    return text;
}

TEST(NativeRecentValuesTest, ProgramsAndFunctionsInterleavedOnOneThreadGiveTheInterpretersBits)
{
    // sin, cos and arctan of the same argument one after the other: a slot keyed by the
    // argument alone would hand cos(x) the sine. The same function in many programs wraps
    // around the slots, so programs also meet each other's arguments in a slot.
    std::vector<PostfixProgram> programs;
    for (const char* text : {"sin(x)", "cos(x)", "arctan(x)", "cos(x)+sin(x)*arctan(x)", "sin(y)*cos(y)",
                             "cos(y)*sin(x)-arctan(y)", "sin(-x)", "cos(x*2)"})
        programs.push_back(compiled(text));
    programs.push_back(compiled(manySines()));
    for (int k = 0; k < 2 * static_cast<int>(RecentValues::Slots); ++k)
        programs.push_back(compiled("sin(x+" + std::to_string(k) + ")*cos(y)"));
    const PostfixProgram copy = programs[0];

    // Repeated, alternating and signed-zero arguments; a NaN with the bits that mark an empty
    // slot, which must never be taken for an argument (the interpreter runs it).
    const double noArgument = std::bit_cast<double>(RecentValues::NoArgument);
    const double xs[] = {
        0,   -0.0, -0.0,  0,     1,       1,      2,        1,          2, -1,
        -1,  0.5,  1e300, 1e300, -1e-310, 1e-310, 4.9e-324, noArgument, 0, std::numeric_limits<double>::infinity(),
        0.5, -0.0};
    const double ys[] = {-0.0, 0, 0.25};
    for (const double y : ys) {
        for (const double x : xs) {
            VariableBlock variables;
            variables.X = x;
            variables.Y = y;
            for (int pass = 0; pass < 2; ++pass) {  // the second pass meets its own arguments again
                for (const PostfixProgram& program : programs)
                    ASSERT_EQ(native(program, variables), reference(program, variables))
                        << "x=" << x << " y=" << y << " pass " << pass;
                ASSERT_EQ(native(copy, variables), reference(copy, variables)) << "copy, x=" << x;
            }
        }
    }
}

TEST(NativeRecentValuesTest, SignedZerosKeepTheirSigns)
{
    // sin and arctan are odd: the sign of a zero argument is the sign of the value.
    for (const char* text : {"sin(x)", "arctan(x)"}) {
        const PostfixProgram program = compiled(text);
        for (const double x : {-0.0, 0.0, 0.0, -0.0, -0.0, 0.0}) {
            VariableBlock variables;
            variables.X = x;
            std::string error;
            EXPECT_EQ(std::signbit(EvaluateExpression(program, error, variables)), std::signbit(x)) << text;
        }
    }
}

// Each thread walks a grid of its own (y fixed along a row, so cos(y) and arctan(y) come
// again), through the one program or its copy, and counts the results whose bits are not the
// interpreter's. A block shared between threads shows here as a wrong value now and then, and
// as a data race under ThreadSanitizer.
TEST(NativeRecentValuesTest, ThreadsRunningOneProgramAndItsCopyGetTheirOwnValues)
{
    const PostfixProgram program = compiled("sin(x)*cos(y)+arctan(y)-cos(x*y)");
    const PostfixProgram copy = program;
    ASSERT_EQ(copy.Native, program.Native);
    constexpr int Threads = 4, Rows = 150, Columns = 150;
    std::vector<int> mismatches(Threads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&, t] {
            const PostfixProgram& mine = t % 2 == 0 ? program : copy;
            VariableBlock variables;
            for (int row = 0; row < Rows; ++row) {
                variables.Y = (t + 1) * 0.37 + row * 0.011;  // no two threads share a y
                for (int column = 0; column < Columns; ++column) {
                    variables.X = (column % 3 == 0 ? -0.0 : column) * 0.05 - t;
                    mismatches[t] += native(mine, variables) != reference(mine, variables);
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < Threads; ++t)
        EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
