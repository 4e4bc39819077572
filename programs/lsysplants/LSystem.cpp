/*
 * Rewrites the string of an L-system and turns its characters into line segments. A round measures
 * its result before building it; the turtle then takes the finished string one character at a
 * time, keeping position and heading in state_ and bracketed states on a stack. Random values come
 * from a generator the caller owns, so it must outlive the turtle, and its sequence runs on from
 * one turtle to the next.
 */
#include "programs/lsysplants/LSystem.h"

#include "common/Fault.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// Compares a with max - b because a + b would already have wrapped round before it could be
// tested.
std::size_t saturatingAdd(std::size_t a, std::size_t b)
{
    return a > std::numeric_limits<std::size_t>::max() - b ? std::numeric_limits<std::size_t>::max() : a + b;
}

}  // namespace

std::size_t substitutedLength(std::string_view s, std::string_view RuleF, std::string_view RuleG)
{
    // For "F+F" with RuleF "G-F-G" the sum is 5 + 1 + 5 = 11.
    std::size_t length = 0;
    for (char c : s) {
        if (c == 'F')
            length = saturatingAdd(length, RuleF.size());
        else if (c == 'G')
            length = saturatingAdd(length, RuleG.size());
        else
            length = saturatingAdd(length, 1);
    }
    return length;
}

std::string Substitute(std::string_view s, std::string_view RuleF, std::string_view RuleG)
{
    // Measured before any allocation, so an oversized round is refused without using memory.
    const std::size_t length = substitutedLength(s, RuleF, RuleG);
    if (length > MaximalStringLength)
        Fault::input(Message{
            "lsysplants",
            SUITE_TRANSLATE_NOOP("lsysplants", "The substituted string would be longer than %1 characters."),
            {Message::literal(std::to_string(MaximalStringLength))}});
    std::string result;
    result.reserve(length);
    for (char c : s) {
        if (c == 'F')
            result.append(RuleF);
        else if (c == 'G')
            result.append(RuleG);
        else
            result.push_back(c);
    }
    return result;
}

double RandomGenerator::next()
{
    // Unsigned 32-bit arithmetic wraps, which is the reduction modulo 2^32. From seed 0 the first
    // two seeds are 1 and 134775814.
    seed_ = seed_ * 134775813u + 1u;
    return seed_ / 4294967296.0;
}

double stepLengthFor(double Factor, int n)
{
    double StepLength = 1.0;
    // No round leaves 1.0; Factor 0.5 with n = 3 gives 0.125.
    for (int i = 0; i < n; ++i)
        StepLength = checkedResult(static_cast<long double>(StepLength) * Factor);
    return StepLength;
}

Turtle::Turtle(const TurtleSettings& settings, RandomGenerator& random) : settings_(settings), random_(random)
{
    stack_.reserve(256);
}

std::optional<TurtleSegment> Turtle::Step(char c)
{
    switch (c) {
    case '+':  // a left turn: anticlockwise on the plane, since Phi runs clockwise from +y
        state_.Phi = checkedResult(static_cast<long double>(state_.Phi) - settings_.Delta);
        break;
    case '-': state_.Phi = checkedResult(static_cast<long double>(state_.Phi) + settings_.Delta); break;
    case '(': Push(); break;
    case ')': Pop(); break;
    case 'F':
    case 'G': return disturbedStep();
    case 'f': Move(); break;
    default: break;
    }
    return std::nullopt;
}

TurtleSegment Turtle::disturbedStep()
{
    // All six values are drawn even for amplitude 0, so the sequence does not depend on it.
    long double u[6];
    for (long double& value : u)
        value = random_.next();
    // An amplitude of 0.2 shifts start and length by -0.1 up to 0.1, while a drawn value of 0.5
    // shifts nothing. x and y use separate values, even for the heading.
    const long double a = settings_.Amplitude;
    const long double s = settings_.StepLength;
    const long double heading = state_.Phi * Pi / 180;
    const double x =
        checkedResult((state_.x + a * (u[0] - 0.5L)) + (s + a * (u[1] - 0.5L)) * std::sin(heading + a * (u[2] - 0.5L)));
    const double y =
        checkedResult((state_.y + a * (u[3] - 0.5L)) + (s + a * (u[4] - 0.5L)) * std::cos(heading + a * (u[5] - 0.5L)));
    // The segment begins at the undisturbed old position, so consecutive segments join; the
    // disturbed start affects only where the segment ends. Phi keeps its value.
    const TurtleSegment segment{state_.x, state_.y, x, y};
    state_.x = x;
    state_.y = y;
    return segment;
}

void Turtle::Move()
{
    // Draws no random values, so an "f" does not shift the sequence for later segments.
    const long double s = settings_.StepLength;
    const long double heading = state_.Phi * Pi / 180;
    state_.x = checkedResult(state_.x + s * std::sin(heading));
    state_.y = checkedResult(state_.y + s * std::cos(heading));
}

void Turtle::Push()
{
    if (stack_.size() >= MaximalNestingDepth)
        Fault::input(Message{"lsysplants",
                             SUITE_TRANSLATE_NOOP("lsysplants", "The brackets are nested deeper than %1 levels."),
                             {Message::literal(std::to_string(MaximalNestingDepth))}});
    stack_.push_back(state_);
}

// A ")" with no "(" open has nothing to restore and leaves the state as it is.
void Turtle::Pop()
{
    if (stack_.empty())
        return;
    state_ = stack_.back();
    stack_.pop_back();
}
