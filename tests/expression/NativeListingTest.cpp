// The machine code of a few formulas, written out: what the generator emits for an operation
// on a variable and a constant, a call of a function whose last value is kept, and a whole
// power formed inline. A change of the code shows here as a difference of listings.
#include "plane/expression/Expression.h"
#include "plane/expression/Native.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ListingCase {
    const char* formula;
    const char* listing;
};

// The frame is [rsp]: the caller's x87 control word, then a slot per stack position. The
// variables are checked finite on entry (X at [rdi], Y at [rdi+8]); 0x40 asks for the
// interpreter, 0x12 is an overflow.
const ListingCase listings[] = {
    {"x+1", R"(; X 1 +
sub rsp, 0x18
mov r8, 0xFFE0000000000000
fnstcw word ptr [rsp]
cmp word ptr [rsp], 0x37F
jne L1
L2:
mov rax, qword ptr [rdi]
add rax, rax
cmp rax, r8
jae L5
fld qword ptr [rdi]
fadd qword ptr [L8]
fstp qword ptr [rsi]
mov rax, qword ptr [rsi]
add rax, rax
cmp rax, r8
jae L6
xor eax, eax
L0:
cmp word ptr [rsp], 0x37F
jne L3
L4:
add rsp, 0x18
ret
L1:
fldcw word ptr [L7]
short jmp L2
L3:
fldcw word ptr [rsp]
short jmp L4
L5:
mov eax, 0x40                               ; interpret
short jmp L0
L6:
mov eax, 0x12                               ; overflow
short jmp L0
align 8
L8:
.dq 0x3FF0000000000000
L7:
.dw 0x037F
)"},
    {"sin(x)*y", R"(; X SIN Y *
push rbx
push r12
push r13
push r14
sub rsp, 0x18
mov rbx, rdi
mov r12, rsi
mov r14, rdx
mov r13, 0xFFE0000000000000
fnstcw word ptr [rsp]
cmp word ptr [rsp], 0x37F
jne L1
L2:
mov rax, qword ptr [rbx]
add rax, rax
cmp rax, r13
jae L5
mov rax, qword ptr [rbx+8]
add rax, rax
cmp rax, r13
jae L5
mov rax, qword ptr [rbx]
cmp rax, qword ptr [r14]
jne L8
movsd xmm0, qword ptr [r14+8]
jmp L9
L8:
mov qword ptr [r14], rax
movq xmm0, rax
mov rax, sineHelper
call rax
movsd qword ptr [r14+8], xmm0
L9:
movsd qword ptr [rsp+8], xmm0
fld qword ptr [rsp+8]
fmul qword ptr [rbx+8]
fstp qword ptr [r12]
mov rax, qword ptr [r12]
add rax, rax
cmp rax, r13
jae L6
xor eax, eax
L0:
cmp word ptr [rsp], 0x37F
jne L3
L4:
add rsp, 0x18
pop r14
pop r13
pop r12
pop rbx
ret
L1:
fldcw word ptr [L7]
jmp L2
L3:
fldcw word ptr [rsp]
short jmp L4
L5:
mov eax, 0x40                               ; interpret
short jmp L0
L6:
mov eax, 0x12                               ; overflow
short jmp L0
align 8
L7:
.dw 0x037F
)"},
    {"x^3", R"(; X 3 ^
sub rsp, 0x18
mov r8, 0xFFE0000000000000
fnstcw word ptr [rsp]
cmp word ptr [rsp], 0x37F
jne L1
L2:
mov rax, qword ptr [rdi]
add rax, rax
cmp rax, r8
jae L5
fld qword ptr [rdi]
fmul qword ptr [rdi]
fstp qword ptr [rsp+16]
fld qword ptr [rsp+16]
fmul qword ptr [rdi]
fstp qword ptr [rsi]
mov rax, qword ptr [rsi]
add rax, rax
cmp rax, r8
jae L6
xor eax, eax
L0:
cmp word ptr [rsp], 0x37F
jne L3
L4:
add rsp, 0x18
ret
L1:
fldcw word ptr [L7]
short jmp L2
L3:
fldcw word ptr [rsp]
short jmp L4
L5:
mov eax, 0x40                               ; interpret
short jmp L0
L6:
mov eax, 0x12                               ; overflow
short jmp L0
align 8
L7:
.dw 0x037F
)"},
};

TEST(NativeListingTest, ShowsTheCodeEmittedForEachFormula)
{
    if (!nativeCodeIsBuiltIn())
        GTEST_SKIP() << "this build generates no machine code";
    for (const ListingCase& testCase : listings) {
        PostfixProgram program;
        std::string error;
        CompileExpression(testCase.formula, error, program, FormulaLanguage::Standard);
        ASSERT_EQ(error, "") << testCase.formula;
        EXPECT_EQ(nativeCodeListing(program), testCase.listing) << testCase.formula;
    }
}

TEST(NativeListingTest, IsEmptyWhereNoCodeIsMade)
{
    for (const char* text : {"2(3)", "X+"}) {
        PostfixProgram program;
        std::string error;
        CompileExpression(text, error, program, FormulaLanguage::Standard);
        EXPECT_EQ(nativeCodeListing(program), "") << text;
    }
}

}  // namespace
