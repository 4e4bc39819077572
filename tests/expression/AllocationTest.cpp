// Evaluation runs once per pixel or sample: it must not allocate. Counts every operator new
// of this test program while formulas are evaluated.
#include "plane/expression/Expression.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> allocations{0};
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

TEST(AllocationTest, EvaluationAllocatesNothing)
{
    for (const char* text : {"x^3+y^3-9*x*y", "(x/2+y/3)^4-x^2*y", "4/(2*n+1)", "sin(x)*exp(-y)+fa(3)+x^0.5", "2(3)"}) {
        PostfixProgram program;
        std::string error;
        CompileExpression(text, error, program, FormulaLanguage::Standard);
        error.reserve(64);  // the plane's error text, already grown by an earlier message
        VariableBlock variables;
        const long before = allocations;
        for (int i = 0; i < 1000; ++i) {
            variables.X = i * 0.01;
            variables.Y = 1 - i * 0.003;
            variables.N = i;
            EvaluateExpression(program, error, variables);
            evaluateItems(program, error, variables);
        }
        EXPECT_EQ(allocations - before, 0) << text;
    }
}

}  // namespace
