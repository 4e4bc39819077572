// The machine code as memory and as machine state: which path a build uses, pages never
// writable and executable at once, code shared by copies and freed with the last one, and
// the x87 control word of the arithmetic whatever the caller's.
#include "plane/expression/Expression.h"
#include "plane/expression/Native.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

PostfixProgram compiled(const char* text)
{
    PostfixProgram program;
    std::string error;
    CompileExpression(text, error, program, FormulaLanguage::Standard);
    return program;
}

// The permissions ("r-xp") of the mapping that holds the address, from /proc/self/maps.
std::optional<std::string> permissionsAt(const void* address)
{
    std::ifstream maps("/proc/self/maps");
    const auto wanted = reinterpret_cast<std::uintptr_t>(address);
    std::string line;
    while (std::getline(maps, line)) {
        std::istringstream fields(line);
        std::uintptr_t from = 0, to = 0;
        char dash = 0;
        std::string permissions;
        fields >> std::hex >> from >> dash >> to >> permissions;
        if (wanted >= from && wanted < to)
            return permissions;
    }
    return std::nullopt;
}

TEST(NativeMemoryTest, SaysWhichPathEvaluates)
{
    const PostfixProgram program = compiled("x^3+y^3-9*x*y");
    // Visible in the test log: the sanitizer builds run the machine code too.
    std::printf("expression evaluation: %s\n", program.Native ? "machine code" : "interpreter");
#if defined(__x86_64__)
    EXPECT_EQ(program.Native != nullptr, nativeCodeIsBuiltIn());
#endif
}

TEST(NativeMemoryTest, CodeIsNeverWritableAndExecutable)
{
    const PostfixProgram program = compiled("sin(x)*cos(y)+sqrt(x*x+y*y)");
    if (!program.Native)
        GTEST_SKIP() << "no machine code in this build";
    const auto permissions = permissionsAt(program.Native->address());
    ASSERT_TRUE(permissions.has_value());
    EXPECT_EQ(permissions->substr(0, 3), "r-x");
}

TEST(NativeMemoryTest, CopiesShareTheCodeAndTheLastOneFreesIt)
{
    std::optional<PostfixProgram> original = compiled("x/3+1");
    if (!original->Native)
        GTEST_SKIP() << "no machine code in this build";
    const void* code = original->Native->address();
    PostfixProgram copy = *original;
    EXPECT_EQ(copy.Native->address(), code);
    original.reset();
    VariableBlock variables;
    variables.X = 6;
    std::string error;
    EXPECT_EQ(EvaluateExpression(copy, error, variables), 3);
    copy = PostfixProgram{};  // the code's last owner lets go
    EXPECT_NE(permissionsAt(code).value_or("none").substr(0, 3), "r-x")
        << "the code of a program nobody holds is still mapped";
}

#if defined(__x86_64__)
std::uint16_t controlWord()
{
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

void setControlWord(std::uint16_t word) { asm volatile("fldcw %0" : : "m"(word)); }

// 1 + (2^-53 + 2^-105): in extended precision 1 + 2^-53, which the store rounds to even, 1.
// Rounded once to a double (the double-precision control word) it would be 1 + 2^-52.
TEST(NativeMemoryTest, ComputesInExtendedPrecisionUnderAnyControlWord)
{
    const PostfixProgram program = compiled("x+y");
    if (!program.Native)
        GTEST_SKIP() << "no machine code in this build";
    VariableBlock variables;
    variables.X = 1;
    variables.Y = 0x1p-53 + 0x1p-105;
    std::string error;
    const std::uint16_t saved = controlWord();
    setControlWord(0x027F);  // double precision
    const double result = EvaluateExpression(program, error, variables);
    const std::uint16_t after = controlWord();
    setControlWord(saved);
    EXPECT_EQ(result, 1.0);
    EXPECT_EQ(after, 0x027F) << "the caller's control word is restored";
}
#endif

}  // namespace
