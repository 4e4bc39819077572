#pragma once

#include "plane/Plane.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

// The summation of a series in 32-bit arithmetic, without Qt: the panel runs it, the tests
// and the benchmark drive it directly. The index of the next term is the plane's N (a
// 32-bit field that the term formula reads); the partial sums live here.

// How ComboBox1 is read: exactly "1" adds every term, any other text alternates the signs
// by the pass (the first term is added whatever the first index is).
enum class SignRule { AddEvery, Alternate };
SignRule signRuleOf(std::string_view comboText);

struct Summation {
    float S = 0;          // the partial sum after the current term
    float Prev = 0;       // ... and before it
    std::int64_t p = 0;   // passes taken; 64 bits, as a sum that never settles runs until Stop
    bool Failed = false;  // the term of N could not be evaluated (the plane's ErrorText says why)
};

// One pass: Prev := S, the term of the current N is added or subtracted, N := N + 1. Each
// sum is the exact sum rounded once to 32 bits, which is what forming it in extended
// precision and storing it gives. A sum beyond the 32-bit range is an overflow fault.
// A term that cannot be evaluated ends the summation with Failed set, S, Prev and N as
// they were: going on with the engine's stand-in value 0 would leave the sum unchanged
// and pass for convergence.
inline void takeTerm(Plane32& plane, const PostfixProgram& program, SignRule sign, Summation& sum)
{
    ++sum.p;
    sum.Prev = sum.S;
    const float term = plane.EvaluateExpression(program, plane.ErrorText);
    if (!plane.ErrorText.empty()) [[unlikely]] {
        sum.Failed = true;
        return;
    }
    sum.S = sign == SignRule::AddEvery || (sum.p & 1) != 0 ? sum.Prev + term : sum.Prev - term;
    if (std::isinf(sum.S)) [[unlikely]]
        Fault::overflow();
    plane.N = plane.N + 1.0f;
}

// The sum has stopped changing, or a term failed: the summation is over.
inline bool Settled(const Summation& sum) { return sum.S == sum.Prev || sum.Failed; }

// After the passes 1001, 2001, 3001, ... the panel shows the progress and handles events.
constexpr bool isEventPass(std::int64_t p) { return p > 1 && p % 1000 == 1; }

// Takes terms until the sum settles or an event pass has been taken. Nothing can change
// the sign rule or request a stop in between, as no events are handled, so it is read once.
void sumToEventPass(Plane32& plane, const PostfixProgram& program, SignRule sign, Summation& sum);

// EditK: the value rounded to a whole number ("272"). EditS: ten decimals, at least twelve
// characters (" 0.9500000000"). Both with a point, whatever the locale.
std::string formatIndex(long double value);
std::string formatSum(float value);
