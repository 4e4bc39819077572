/*
 * Checks the string rewriting, the random numbers, the step length and the turtle walk of an
 * L-system without opening a window. Rewrite repeats Substitute on the axiom, and Walk sends a
 * string character by character to Turtle::Step and gathers the segments, so many turtle cases are
 * just a string and the segments expected from it. A Turtle takes its disturbance from the
 * RandomGenerator it is given, and a second walk with the same generator continues its seed; tests
 * that compare walks or seeds therefore choose between a new generator and a used one.
 */
#include "programs/lsysplants/LSystem.h"

#include "common/Fault.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

// Each round rewrites the whole result of the round before; with n = 0 the axiom comes back
// unchanged.
std::string Rewrite(std::string axiom, std::string_view RuleF, std::string_view RuleG, int n)
{
    for (int i = 0; i < n; ++i)
        axiom = Substitute(axiom, RuleF, RuleG);
    return axiom;
}

struct SubstituteCase {
    const char* name;
    const char* s;
    const char* RuleF;
    const char* RuleG;
    const char* expected;
};

// In the first case a replacement one letter after the other would turn FG into GG and then into
// FF; rewriting both from the old string gives GF.
const SubstituteCase substituteCases[] = {
    {"ParallelNotSequential", "FG", "G", "F", "GF"},
    {"LowerCaseFIsCopied", "fFf", "FF", "G", "fFFf"},
    {"CaseSensitiveG", "gG", "F", "x", "gx"},
    {"OtherCharactersCopied", "[F] +-()?", "ab", "c", "[ab] +-()?"},
    {"EmptyRulesDelete", "FGF+", "", "", "+"},
    {"EmptyString", "", "FF", "GG", ""},
    {"NonAsciiBytesCopied", "F\xc4\x8d", "G", "G", "G\xc4\x8d"},
};

void PrintTo(const SubstituteCase& c, std::ostream* os) { *os << c.name; }

class SubstituteTable : public testing::TestWithParam<SubstituteCase> {};

TEST_P(SubstituteTable, RewritesEveryFAndGOnceFromTheOldString)
{
    const SubstituteCase& c = GetParam();
    EXPECT_EQ(Substitute(c.s, c.RuleF, c.RuleG), c.expected);
    EXPECT_EQ(substitutedLength(c.s, c.RuleF, c.RuleG), std::string(c.expected).size());
}

INSTANTIATE_TEST_SUITE_P(Cases, SubstituteTable, testing::ValuesIn(substituteCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

struct PresetLength {
    const char* name;
    const char* RuleF;
    const char* RuleG;
    std::size_t length;
};

// The string lengths of the five presets after ten substitutions of the axiom "F".
const PresetLength presetLengths[] = {
    {"SierpCurve", "G-F-G", "F+G+F", 118097}, {"Plant1", "G(+F)G(-F)+F", "G", 324765},
    {"Plant2", "G(+F)G(-F)+F", "GG", 381767}, {"Plant3", "G-((F)+F)+G(+GF)-F", "GG", 6464679},
    {"Plant4", "G(+F)(-F)GF", "GG", 352243},
};

void PrintTo(const PresetLength& p, std::ostream* os) { *os << p.name; }

class PresetLengthTable : public testing::TestWithParam<PresetLength> {};

TEST_P(PresetLengthTable, TenSubstitutionsGiveTheKnownLength)
{
    const PresetLength& p = GetParam();
    // SierpCurve shows where a length comes from: each letter becomes three letters and two signs,
    // so ten rounds give 3^10 = 59049 letters with 59048 signs between them, 118097 in all.
    EXPECT_EQ(Rewrite("F", p.RuleF, p.RuleG, 10).size(), p.length);
}

INSTANTIATE_TEST_SUITE_P(Presets, PresetLengthTable, testing::ValuesIn(presetLengths),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(Substitute, Plant3AtTenHasTheKnownNumberOfDrawingSteps)
{
    // F yields four F and three G, and G yields two G. After ten rounds there are 4^10 = 1048576 F
    // and 3 * (4^10 - 2^10) / 2 = 1571328 G, together 2619904.
    const std::string s = Rewrite("F", "G-((F)+F)+G(+GF)-F", "GG", 10);
    std::size_t steps = 0;
    for (char c : s)
        steps += c == 'F' || c == 'G';
    EXPECT_EQ(steps, 2619904u);
}

TEST(Substitute, RefusesAResultBeyondTheLimitBeforeAllocatingIt)
{
    // 2^20 letters times a rule of 256 make 2^28 characters. The string holds no G, so the empty
    // RuleG plays no part.
    const std::string s(std::size_t{1} << 20, 'F');
    const std::string RuleF(256, 'F');
    EXPECT_GT(substitutedLength(s, RuleF, ""), MaximalStringLength);
    EXPECT_THROW(Substitute(s, RuleF, ""), Fault);
}

TEST(SubstitutedLength, SaturatesInsteadOfWrappingAround)
{
    const std::string huge(std::size_t{1} << 20, 'F');
    std::string_view RuleF(huge);
    // 2^20 copies of a 2^20 rule fit; what matters is that no count wraps to a small one.
    EXPECT_EQ(substitutedLength(huge, RuleF, ""), std::size_t{1} << 40);
}

TEST(RandomGenerator, StartsFromSeedZeroAndYieldsTheNewSeedOver2To32)
{
    RandomGenerator random;
    EXPECT_EQ(random.seed(), 0u);
    // Each seed is the one before times 134775813 plus 1, modulo 2^32: 0 gives 1, and 1 gives
    // 134775814.
    const std::uint32_t seeds[] = {1u, 134775814u, 3698175007u, 870078620u};
    for (std::uint32_t seed : seeds) {
        // Dividing a 32-bit seed by 2^32 is exact in a double, so equality without a tolerance
        // holds.
        EXPECT_EQ(random.next(), seed / 4294967296.0);
        EXPECT_EQ(random.seed(), seed);
    }
}

TEST(StepLengthFor, MultipliesOneByTheFactorNTimes)
{
    EXPECT_EQ(stepLengthFor(0.5, 0), 1.0);
    EXPECT_EQ(stepLengthFor(123.0, 0), 1.0);
    EXPECT_EQ(stepLengthFor(0.5, 3), 0.125);
    double expected = 1.0;
    for (int i = 0; i < 10; ++i)
        expected *= 11.0 / 26.0;
    // Bit for bit the product of ten multiplications; a power function could round differently.
    EXPECT_EQ(stepLengthFor(11.0 / 26.0, 10), expected);
}

// 1e200 squared is 1e400, beyond the largest double of about 1.8e308.
TEST(StepLengthFor, OverflowIsAFaultNotAnInfinity) { EXPECT_THROW(stepLengthFor(1e200, 2), Fault); }

// Walks s with amplitude 0 and answers the segments, rounded to 1e-12 so that the
// rounding of sin and cos near their zeros does not matter.
std::vector<TurtleSegment> Walk(std::string_view s, double Delta, double StepLength = 1.0)
{
    RandomGenerator random;
    Turtle turtle({Delta, StepLength, 0.0}, random);
    std::vector<TurtleSegment> segments;
    for (char c : s)
        if (auto segment = turtle.Step(c))
            segments.push_back(*segment);
    auto round = [](double v) { return std::round(v * 1e12) / 1e12 + 0.0; };  // + 0.0 turns -0 into 0
    for (TurtleSegment& seg : segments)
        seg = TurtleSegment{round(seg.fromX), round(seg.fromY), round(seg.toX), round(seg.toY)};
    return segments;
}

MATCHER_P4(isSegment, fromX, fromY, toX, toY, "")
{
    return arg.fromX == fromX && arg.fromY == fromY && arg.toX == toX && arg.toY == toY;
}

using testing::ElementsAre;

TEST(Turtle, FirstStepGoesStraightUpByTheStepLength)
{
    EXPECT_THAT(Walk("F", 60), ElementsAre(isSegment(0, 0, 0, 1)));
    EXPECT_THAT(Walk("G", 60, 0.25), ElementsAre(isSegment(0, 0, 0, 0.25)));
}

TEST(Turtle, PlusTurnsLeft)
{
    EXPECT_THAT(Walk("F+F", 90), ElementsAre(isSegment(0, 0, 0, 1), isSegment(0, 1, -1, 1)));
}

TEST(Turtle, MinusTurnsRight)
{
    EXPECT_THAT(Walk("F-F", 90), ElementsAre(isSegment(0, 0, 0, 1), isSegment(0, 1, 1, 1)));
}

TEST(Turtle, BracketsRestorePositionAndHeading)
{
    EXPECT_THAT(Walk("F(+F)F", 90), ElementsAre(isSegment(0, 0, 0, 1), isSegment(0, 1, -1, 1), isSegment(0, 1, 0, 2)));
}

TEST(Turtle, LowerCaseFMovesWithoutDrawing)
{
    EXPECT_THAT(Walk("fF", 90), ElementsAre(isSegment(0, 1, 0, 2)));
    // The turn left makes f move to (-2, 0); the turn right restores the upward heading before F
    // draws.
    EXPECT_THAT(Walk("+f-F", 90, 2), ElementsAre(isSegment(-2, 0, -2, 2)));
}

TEST(Turtle, SquareBracketsBlanksAndOtherCharactersAreSkipped)
{
    EXPECT_THAT(Walk("F[+F] x", 90), ElementsAre(isSegment(0, 0, 0, 1), isSegment(0, 1, -1, 1)));
}

TEST(Turtle, UnmatchedClosingBracketLeavesTheStateAsItIs)
{
    EXPECT_THAT(Walk("F)+F", 90), ElementsAre(isSegment(0, 0, 0, 1), isSegment(0, 1, -1, 1)));
    // The first closing bracket goes back to the start and the second finds nothing to restore, so
    // both F draw the same segment.
    EXPECT_THAT(Walk("(F))F", 90), ElementsAre(isSegment(0, 0, 0, 1), isSegment(0, 0, 0, 1)));
}

TEST(Turtle, NestingBeyond255LevelsRestoresEveryLevel)
{
    // 300 levels, each one step further up; every ")" then goes back down by exactly one,
    // and the last one returns to the start.
    std::string s;
    for (int i = 0; i < 300; ++i)
        s += "(F";
    for (int i = 0; i < 300; ++i)
        s += "+F)";
    s += "F";
    const auto segments = Walk(s, 90);
    // 300 steps up, 300 side branches and the closing F.
    ASSERT_EQ(segments.size(), 601u);
    for (int i = 0; i < 300; ++i) {
        const double level = 300 - i;
        EXPECT_THAT(segments[300 + i], isSegment(0, level, -1, level)) << "level " << level;
    }
    EXPECT_THAT(segments.back(), isSegment(0, 0, 0, 1));
}

TEST(Turtle, NestingBeyondTheMemoryLimitIsAFault)
{
    RandomGenerator random;
    Turtle turtle({90, 1, 0}, random);
    for (std::size_t i = 0; i < MaximalNestingDepth; ++i)
        turtle.Step('(');
    EXPECT_EQ(turtle.depth(), MaximalNestingDepth);
    EXPECT_THROW(turtle.Step('('), Fault);
}

TEST(Turtle, EveryDrawingStepTakesSixRandomValuesEvenWithoutAmplitude)
{
    RandomGenerator random;
    Turtle turtle({90, 1, 0}, random);
    for (char c : std::string_view("F+f-()G"))
        turtle.Step(c);
    RandomGenerator reference;
    for (int i = 0; i < 12; ++i)
        reference.next();
    // F and G take six values each, 12 together, while f, the turns and the brackets take none.
    // The generator runs through all 2^32 seeds before repeating, so equal seeds mean equal counts
    // here.
    EXPECT_EQ(random.seed(), reference.seed());
}

TEST(Turtle, DisturbedStepsStillJoinUp)
{
    RandomGenerator random;
    Turtle turtle({20, 0.1, 0.05}, random);
    const auto first = turtle.Step('F');
    const auto second = turtle.Step('G');
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->fromX, 0.0);
    EXPECT_EQ(first->fromY, 0.0);
    EXPECT_EQ(second->fromX, first->toX);
    EXPECT_EQ(second->fromY, first->toY);
    EXPECT_NE(first->toX, 0.0);  // the disturbance moved the end off the vertical
}

TEST(Turtle, SameSeedGivesTheSameWalkAndAContinuedSeedAnotherOne)
{
    auto walk = [](RandomGenerator& random) {
        Turtle turtle({20, 0.1, 0.05}, random);
        std::vector<double> ends;
        for (char c : std::string_view("F(+F)G(-F)"))
            if (auto seg = turtle.Step(c))
                ends.push_back(seg->toX);
        return ends;
    };
    RandomGenerator first, second;
    const auto a = walk(first);
    EXPECT_EQ(a, walk(second));
    // The generator first has already served one walk, so this one continues from its later seed.
    EXPECT_NE(a, walk(first));
}

TEST(Turtle, HugeAmplitudeOverflowIsAFault)
{
    RandomGenerator random;
    Turtle turtle({0, 1e308, 1e308}, random);
    // Two undisturbed steps of 1e308 would already pass the largest double; the disturbance varies
    // their length, so up to ten steps are allowed.
    EXPECT_THROW(
        {
            for (int i = 0; i < 10; ++i)
                turtle.Step('F');
        },
        Fault);
}

}  // namespace
