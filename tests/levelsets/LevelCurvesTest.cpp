/*
 * Checks the steps that lead from a sampled value to a mark in a picture. bandIndex cuts the value
 * to a band number, classOf turns the band into a class by one of two rules, BandGrid holds the
 * classes, and MarkEdges reports the cells along their borders. Each step is tested apart, on
 * numbers or on small grids written as text, so no formula or plane is needed. The marks are
 * compared with drawn pictures and with a second, weighted statement of the same rule.
 */
#include "programs/levelsets/LevelCurves.h"

#include "tests/support/FaultText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

struct BandCase {
    double value;
    // 64 bits wide, since the lowest band expected, -2147483649, does not fit 32.
    std::int64_t band;
};

class BandIndexTest : public testing::TestWithParam<BandCase> {};

TEST_P(BandIndexTest, CutsFourTimesTheValueAndSendsNegativeMultiplesBelow)
{
    EXPECT_EQ(bandIndex(GetParam().value), GetParam().band);
}

INSTANTIATE_TEST_SUITE_P(Values, BandIndexTest,
                         testing::Values(BandCase{0.0, 0}, BandCase{-0.0, 0}, BandCase{0.1, 0}, BandCase{0.25, 1},
                                         BandCase{0.2499999, 0}, BandCase{-0.25, -2}, BandCase{-0.2499999, -1},
                                         BandCase{-0.1, -1}, BandCase{-1e-300, -1}, BandCase{1.0, 4},
                                         BandCase{-1.0, -5}, BandCase{2.6, 10}, BandCase{-2.6, -11},
                    // the widest values whose cut still fits 32 bits
                                         BandCase{536870911.75, 2147483647}, BandCase{536870911.9, 2147483647},
                                         BandCase{-536870912.0, -2147483649LL}, BandCase{-536870912.2, -2147483649LL}));

TEST(BandIndex, ValueWhoseCutLeavesThirtyTwoBitsIsAnInvalidOperation)
{
    // The limit is on the cut, before the step down: 536870912 gives 2147483648, one too many, and
    // -536870912.25 gives -2147483649, one too few. -536870912.2 above still passes, as its
    // -2147483648.8 is cut to -2147483648.
    for (const double v : {536870912.0, -536870912.25, 1e12, -1e300, 1e308, std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(faultText([&] { bandIndex(v); }), "Invalid floating point operation") << v;
    }
}

TEST(ClassOf, ZeroRuleSplitsAtZeroAndBandRuleAlternates)
{
    EXPECT_EQ(classOf(-1, BandRule::Zero), NegativeClass);
    // Narrowed to 32 bits this band would turn into 2147483647 and change sides.
    EXPECT_EQ(classOf(-2147483649LL, BandRule::Zero), NegativeClass);
    EXPECT_EQ(classOf(0, BandRule::Zero), PositiveClass);
    EXPECT_EQ(classOf(7, BandRule::Zero), PositiveClass);

    EXPECT_EQ(classOf(-2147483649LL, BandRule::Band), NegativeClass);
    EXPECT_EQ(classOf(-2, BandRule::Band), PositiveClass);
    // Odd bands are negative below zero too. The remainder of -1 by 2 is -1 in C++, so a test for
    // a remainder of 1 would miss it.
    EXPECT_EQ(classOf(-1, BandRule::Band), NegativeClass);
    EXPECT_EQ(classOf(0, BandRule::Band), PositiveClass);
    EXPECT_EQ(classOf(1, BandRule::Band), NegativeClass);
    EXPECT_EQ(classOf(2147483647, BandRule::Band), NegativeClass);
}

// The grid serves pictures up to 1501 pixels on a side, the number written out here
// rather than read from the grid, so that a changed limit shows.
TEST(BandGrid, ServesSidesUpTo1501AndRefusesOneMore)
{
    EXPECT_EQ(BandGrid::MaxSize, 1501);
    const BandGrid largest(1501, 1501);
    EXPECT_EQ(largest.width(), 1501);
    EXPECT_EQ(largest.height(), 1501);
    // The far corner is a valid cell, and a new grid starts with class 0 there.
    EXPECT_EQ(largest.at(1500, 1500), NegativeClass);
    // Each pair spoils one side only, so width and height must both be checked, at zero as well as
    // above the limit.
    for (const auto& [width, height] : {std::pair{1502, 10}, std::pair{10, 1502}, std::pair{0, 10}, std::pair{10, 0}})
        EXPECT_EQ(faultText([&] { BandGrid(width, height); }), "Range check error") << width << "x" << height;
}

// A grid written as text: '#' is 255, '.' is 0, '?' a failed sample.
BandGrid gridFrom(const std::vector<std::string>& rows)
{
    // The first row sets the width: there must be at least one row, and none may be shorter than
    // the first.
    BandGrid grid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int r = 0; r < grid.height(); ++r)
        for (int c = 0; c < grid.width(); ++c) {
            const char cell = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            grid.set(c, r, cell == '#' ? PositiveClass : cell == '?' ? NoBandClass : NegativeClass);
        }
    return grid;
}

// Draws the reported cells as 'x' on a picture of the grid's size. A cell reported twice looks the
// same as one reported once.
std::vector<std::string> marksOf(const BandGrid& grid)
{
    std::vector<std::string> picture(static_cast<std::size_t>(grid.height()),
                                     std::string(static_cast<std::size_t>(grid.width()), '.'));
    // The callback gets the column first, while the picture is indexed by row first.
    MarkEdges(grid, [&](int c, int r) { picture[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = 'x'; });
    return picture;
}

TEST(MarkEdges, MarksTheNegativeSideOfEveryBorderOnly)
{
    const BandGrid grid = gridFrom({
        "..........",
        "..........",
        "....###...",
        "....###...",
        "..........",
        "..........",
        "..........",
    });
    // The block's own cells stay unmarked. The marks at columns 3 and 7 of row 4 touch it only by
    // a corner, so diagonal neighbours count. Row 1 touches it too but lies in the frame that is
    // never marked.
    const std::vector<std::string> expected = {
        "..........", "..........", "...x...x..", "...x...x..", "...xxxxx..", "..........", "..........",
    };
    EXPECT_EQ(marksOf(grid), expected);
}

TEST(MarkEdges, NeverMarksTheTwoFirstAndTheLastRowsAndColumns)
{
    // Every cell of class 0 is next to a 255: only the frame keeps it from being marked.
    std::vector<std::string> rows;
    for (int r = 0; r < 7; ++r)
        rows.push_back(r % 2 == 0 ? "#.#.#.#.#" : ".#.#.#.#.");
    const std::vector<std::string> marks = marksOf(gridFrom(rows));
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 9; ++c) {
            // Marks are possible from 2 to size - 2, here rows 2 to 5 and columns 2 to 7, so the
            // frame is two cells wide at the start and one at the end.
            const bool frame = r < 2 || r == 6 || c < 2 || c == 8;
            const bool negative = rows[r][c] == '.';
            EXPECT_EQ(marks[r][c] == 'x', !frame && negative) << "pixel " << c << "," << r;
        }
}

TEST(MarkEdges, FailedSamplesNeitherAreMarkedNorMarkTheirNeighbours)
{
    const BandGrid grid = gridFrom({
        "........",
        "........",
        "..???###",
        "..???...",
        "..???...",
        "........",
    });
    // Only columns 5 and 6 of row 3 are class 0 beside a 255; column 7 is the frame. The failed
    // cells in column 4 touch a 255 as well and stay unmarked.
    const std::vector<std::string> expected = {
        "........", "........", "........", ".....xx.", "........", "........",
    };
    EXPECT_EQ(marksOf(grid), expected);
}

// The edge mask as first stated: centre weight 1, neighbours -1/8, clipped to -127..128,
// cut toward zero, marked at -1 or less.
bool maskMarks(const BandGrid& grid, int c, int r)
{
    // A cell of 0 with one neighbour of 255 comes to -31.875, cut to -31, and is marked. A cell of
    // 255 loses at most 255 and so never falls below 0.
    double s = grid.at(c, r);
    for (int dr = -1; dr <= 1; ++dr)
        for (int dc = -1; dc <= 1; ++dc)
            if (dr != 0 || dc != 0)
                s -= grid.at(c + dc, r + dr) / 8.0;
    s = std::min(128.0, std::max(-127.0, s));
    return std::trunc(s) <= -1;
}

TEST(MarkEdges, AgreesWithTheWeightedMaskOnRandomGrids)
{
    // A fixed seed gives the same grids on every run, so a reported round can be repeated.
    std::mt19937 random(12345);
    for (int round = 0; round < 20; ++round) {
        BandGrid grid(13, 11);
        // Only the two classes are used, because the mask adds up cell values and a failed sample
        // would enter with its number.
        for (int r = 0; r < grid.height(); ++r)
            for (int c = 0; c < grid.width(); ++c)
                grid.set(c, r, random() % 3 == 0 ? PositiveClass : NegativeClass);
        const std::vector<std::string> marks = marksOf(grid);
        // Kept to the cells that may be marked, where all eight neighbours lie inside the grid.
        for (int r = 2; r <= grid.height() - 2; ++r)
            for (int c = 2; c <= grid.width() - 2; ++c)
                EXPECT_EQ(marks[r][c] == 'x', maskMarks(grid, c, r)) << "round " << round << " pixel " << c << "," << r;
    }
}

}  // namespace
