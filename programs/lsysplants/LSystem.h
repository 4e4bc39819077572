#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The L-system of the plants: parallel rewriting of F and G, and the turtle that walks
// the rewritten string. No Qt and no plane here, so the rules can be tested alone.

// Beyond this a rewritten string is refused instead of exhausting the memory; the
// largest preset string (Plant 3 at 10 substitutions) has 6,464,679 characters.
inline constexpr std::size_t MaximalStringLength = std::size_t{1} << 27;

// Brackets may nest far deeper than any plant needs; beyond this depth the saved states
// alone would take more memory than a drawing should (24 bytes per level).
inline constexpr std::size_t MaximalNestingDepth = std::size_t{1} << 22;

// The length of Substitute's result, without building it; saturates at SIZE_MAX.
std::size_t substitutedLength(std::string_view s, std::string_view RuleF, std::string_view RuleG);

// One round of parallel rewriting: every "F" becomes RuleF, every "G" RuleG, every other
// character (the lower-case f too) is copied. The result is allocated once at its final
// size, so a round takes time proportional to its result. Throws Fault (Input) when the
// result would exceed MaximalStringLength.
std::string Substitute(std::string_view s, std::string_view RuleF, std::string_view RuleG);

// The program's random numbers: a linear congruential generator whose seed starts at 0
// and is never reseeded, so the first drawing after start-up is the same in every run.
class RandomGenerator {
public:
    // seed := seed * 134775813 + 1 (mod 2^32); the new seed / 2^32, in [0, 1).
    double next();
    std::uint32_t seed() const { return seed_; }

private:
    std::uint32_t seed_ = 0;
};

struct TurtleState {
    double x = 0;
    double y = 0;
    double Phi = 0;  // degrees; 0 points along +y, 90 along +x
};

struct TurtleSegment {
    double fromX, fromY, toX, toY;
};

struct TurtleSettings {
    double Delta = 0;       // turning angle, degrees
    double StepLength = 1;  // world units
    double Amplitude = 0;   // random disturbance of start, length (world units) and direction (radians)
};

// Factor multiplied n times into 1.0, each product stored as a 64-bit real.
double stepLengthFor(double Factor, int n);

// The turtle of one drawing: starts at (0, 0) heading up with an empty state stack.
class Turtle {
public:
    Turtle(const TurtleSettings& settings, RandomGenerator& random);

    // Carries out one character; answers the segment to draw for "F" and "G". A "(" beyond
    // MaximalNestingDepth throws Fault (Input).
    std::optional<TurtleSegment> Step(char c);

    const TurtleState& state() const { return state_; }
    std::size_t depth() const { return stack_.size(); }

private:
    TurtleSegment disturbedStep();
    void Move();
    void Push();
    void Pop();

    TurtleSettings settings_;
    RandomGenerator& random_;
    TurtleState state_;
    // Grows as needed: nesting is not limited to 255 levels.
    std::vector<TurtleState> stack_;
};
