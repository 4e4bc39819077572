#include "ImplicitGrid.h"

#include "common/Fault.h"
#include "tests/support/FaultText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

constexpr Color Drawn{0, 0, 200};

// A plane of W x H pixels over the window x1..x2, y1..y2, steps as the command sets them.
std::unique_ptr<Plane> smallPlane(int W, int H, double x1, double x2, double y1, double y2)
{
    auto plane = std::make_unique<Plane>(PlaneProfile::curveplot());
    plane->SetPlaneSize(W, H);
    plane->FillPlane(255, 255, 255);
    plane->X1 = x1;
    plane->X2 = x2;
    plane->Y1 = y1;
    plane->Y2 = y2;
    plane->HX = (x2 - x1) / W;
    plane->HY = (y2 - y1) / H;
    plane->Red = Drawn.R;
    plane->Green = Drawn.G;
    plane->Blue = Drawn.B;
    return plane;
}

void compile(Plane& plane, const char* formula)
{
    plane.CompileExpression(formula, plane.ErrorText, plane.Program);
    ASSERT_EQ(plane.ErrorText, "");
}

// The picture as text: 'X' for the drawing colour, '.' for white.
std::vector<std::string> picture(const Plane& plane)
{
    std::vector<std::string> rows;
    for (int y = 0; y < plane.Height(); ++y) {
        std::string row;
        for (int x = 0; x < plane.Width(); ++x)
            row += plane.Image1().pixel(x, y) == Drawn ? 'X' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(ImplicitGrid, ColumnsRunFromTheLeftEdgeAndRowsFromTheBottomEdgeUp)
{
    auto plane = smallPlane(4, 3, 0, 4, 0, 3);  // one world unit per pixel
    compile(*plane, "10*x+y");
    ImplicitGrid grid(4, 3);
    ASSERT_EQ(fillImplicitGrid(*plane, grid), GridFill::Complete);
    for (int i = 0; i <= 4; ++i)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(grid.at(i, r), 10 * i + (3 - 1 - r)) << "column " << i << ", row " << r;
    // Row 0 stands one step below the top: y = 2, never y = 3.
    EXPECT_EQ(grid.at(0, 0), 2);
}

TEST(ImplicitGrid, FillStopsAtTheFirstEngineErrorWithTheWalkThere)
{
    auto plane = smallPlane(4, 3, 0, 4, 0, 3);
    compile(*plane, "1/(x-2)");
    ImplicitGrid grid(4, 3);
    EXPECT_EQ(fillImplicitGrid(*plane, grid), GridFill::EngineError);
    EXPECT_EQ(plane->ErrorText, "Dělení nulou");
    EXPECT_EQ(plane->X, 2);  // the third column
    EXPECT_EQ(plane->Y, 0);  // its first (bottom) point
}

TEST(ImplicitGrid, FillUsesTheCurrentK)
{
    auto plane = smallPlane(2, 2, 0, 2, 0, 2);
    compile(*plane, "k");
    plane->K = 7;
    ImplicitGrid grid(2, 2);
    ASSERT_EQ(fillImplicitGrid(*plane, grid), GridFill::Complete);
    EXPECT_EQ(grid.at(2, 1), 7);
}

// Hand-made grids of 5 x 3 values (columns 0..4, rows 0..2) on a 4 x 3 plane: every value
// +1 except those listed.
struct CellCase {
    const char* name;
    std::vector<std::tuple<int, int, double>> values;  // column, row, value
    std::vector<std::string> expected;
};

class ImplicitCells : public ::testing::TestWithParam<CellCase> {};

TEST_P(ImplicitCells, SetThePixelBelowWhereTheSignChangesMildly)
{
    auto plane = smallPlane(4, 3, 0, 4, 0, 3);
    ImplicitGrid grid(4, 3);
    for (int i = 0; i <= 4; ++i)
        for (int r = 0; r < 3; ++r)
            grid.at(i, r) = 1;
    for (const auto& [i, r, v] : GetParam().values)
        grid.at(i, r) = v;
    drawImplicitGrid(*plane, grid);
    EXPECT_EQ(picture(*plane), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ImplicitCells,
    ::testing::Values(CellCase{"NoSignChange", {}, {"....", "....", "...."}},
        // Its left neighbour (right product) and the point itself (upper product) see it.
                      CellCase{"OneNegativePoint", {{1, 2, -1}}, {"....", "....", "XX.."}},
        // Large products are jumps, not zeros: nothing is set.
                      CellCase{"JumpOfLargeMagnitude", {{1, 2, -200}}, {"....", "....", "...."}},
        // A product of -100 or below vetoes the other, small negative one.
                      CellCase{
                          "LargeRightProductVetoesSmallUpperOne", {{1, 2, -1}, {2, 2, 200}}, {"....", "....", "X..."}},
        // Exact zeros make zero products, which are not negative.
                      CellCase{"ExactZero", {{1, 2, 0}}, {"....", "....", "...."}},
        // -0 beside positive values makes products of -0, which are not negative either.
                      CellCase{"NegativeZero", {{1, 2, -0.0}}, {"....", "....", "...."}},
        // Row 0 is only ever the upper neighbour; the pixel set is the one below it.
                      CellCase{"NegativeInTopRow", {{1, 0, -1}}, {"....", ".X..", "...."}},
        // Column W - 1 has no cell of its own: its values are only right neighbours.
                      CellCase{"NegativeInLastColumns", {{3, 1, -1}, {4, 1, -1}}, {"....", "..X.", "...."}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ImplicitGrid, ProductTooLargeForDoubleIsAnOverflowFault)
{
    auto plane = smallPlane(4, 3, 0, 4, 0, 3);
    ImplicitGrid grid(4, 3);
    for (int i = 0; i <= 4; ++i)
        for (int r = 0; r < 3; ++r)
            grid.at(i, r) = 1e200;
    EXPECT_THROW(drawImplicitGrid(*plane, grid), Fault);
}

// The cell test written out plainly, every product formed (80 bits, stored as 64) and an
// infinite one taken as the overflow fault that ends the drawing.
std::vector<std::string> referenceDrawing(const ImplicitGrid& grid, bool& faulted)
{
    const int W = grid.width(), H = grid.height();
    std::vector<std::string> rows(static_cast<std::size_t>(H), std::string(static_cast<std::size_t>(W), '.'));
    faulted = false;
    for (int i = 0; i <= W - 2; ++i) {
        for (int r = 0; r <= H - 2; ++r) {
            const double p = static_cast<double>(static_cast<long double>(grid.at(i, r)) * grid.at(i, r + 1));
            const double q = static_cast<double>(static_cast<long double>(grid.at(i, r + 1)) * grid.at(i + 1, r + 1));
            if (std::isinf(p) || std::isinf(q)) {
                faulted = true;
                return rows;
            }
            if ((p < 0 || q < 0) && p > -100 && q > -100)
                rows[static_cast<std::size_t>(r + 1)][static_cast<std::size_t>(i)] = 'X';
        }
    }
    return rows;
}

// A grid of 65 x 20 values with sign changes of every size, and where `huge` is set, two
// values whose product overflows in column 45: the pixels before it are drawn, then the fault.
TEST(ImplicitGrid, DrawingIsThePlainCellTestOnAnyNumberOfThreads)
{
    for (const bool huge : {false, true}) {
        ImplicitGrid grid(64, 20);
        for (int i = 0; i <= 64; ++i)
            for (int r = 0; r < 20; ++r)
                grid.at(i, r) = (i - 30.5) * (r - 7.5) * (i % 7 == 0 ? 40 : 0.1) - 0.3;
        if (huge)
            grid.at(45, 12) = grid.at(45, 13) = 1e200;
        bool faulted = false;
        const std::vector<std::string> expected = referenceDrawing(grid, faulted);
        EXPECT_EQ(faulted, huge);
        for (const int threads : {1, 4}) {
            auto plane = smallPlane(64, 20, 0, 64, 0, 20);
            const std::string fault = faultText([&] { drawImplicitGrid(*plane, grid, threads); });
            EXPECT_EQ(fault, huge ? "Floating point overflow" : "no fault") << threads << " threads";
            EXPECT_EQ(picture(*plane), expected) << threads << " threads";
        }
    }
}

// A curve that crosses some columns at every row (signs alternating down the column), and
// others a few times: every crossing is drawn, however many a column holds.
TEST(ImplicitGrid, ColumnsCrossedAtEveryRowAreDrawnWhole)
{
    ImplicitGrid grid(12, 40);
    for (int i = 0; i <= 12; ++i)
        for (int r = 0; r < 40; ++r)
            grid.at(i, r) = i % 3 == 0 ? (r % 2 == 0 ? 0.5 : -0.5) : (r - 20.5) * 0.1;
    bool faulted = false;
    const std::vector<std::string> expected = referenceDrawing(grid, faulted);
    for (const int threads : {1, 4}) {
        auto plane = smallPlane(12, 40, 0, 12, 0, 40);
        drawImplicitGrid(*plane, grid, threads);
        EXPECT_EQ(picture(*plane), expected) << threads << " threads";
    }
}

// The walk written out plainly: one whole evaluation per point, in the command's order.
struct WalkEnd {
    std::vector<std::uint64_t> values;  // the bits of the points filled, in fill order
    std::string error, fault;
    double x = 0, y = 0;
    bool operator==(const WalkEnd&) const = default;
};

WalkEnd referenceWalk(Plane& plane, int W, int H)
{
    WalkEnd end;
    try {
        plane.X = plane.X1;
        for (int i = 0; i <= W && end.error.empty(); ++i) {
            plane.Y = plane.Y1;
            for (int r = H - 1; r >= 0; --r) {
                const double value = plane.EvaluateExpression(plane.Program, plane.ErrorText);
                if (!plane.ErrorText.empty())
                    break;
                end.values.push_back(std::bit_cast<std::uint64_t>(value));
                plane.Y = static_cast<double>(static_cast<long double>(plane.Y) + plane.HY);
            }
            if (plane.ErrorText.empty())
                plane.X = static_cast<double>(static_cast<long double>(plane.X) + plane.HX);
            end.error = plane.ErrorText;
        }
    } catch (const Fault& fault) {
        end.fault = fault.text();
    }
    end.x = plane.X;
    end.y = plane.Y;
    return end;
}

WalkEnd gridWalk(Plane& plane, int W, int H, int threads)
{
    WalkEnd end;
    ImplicitGrid grid(W, H);
    try {
        const GridFill fill = fillImplicitGrid(plane, grid, threads);
        end.error = plane.ErrorText;
        EXPECT_EQ(fill == GridFill::Complete, end.error.empty());
    } catch (const Fault& fault) {
        end.fault = fault.text();
    }
    // The points filled before the walk ended, in fill order.
    const std::size_t filled = end.error.empty() && end.fault.empty() ? std::size_t(W + 1) * H : 0;
    for (int i = 0; i <= W; ++i)
        for (int r = H - 1; r >= 0; --r)
            if (filled != 0)
                end.values.push_back(std::bit_cast<std::uint64_t>(grid.at(i, r)));
    end.x = plane.X;
    end.y = plane.Y;
    return end;
}

// Formulas whose parts (sin(x), ln(y), 700*x ...) the fill evaluates once per column or
// row: values, the first failure and where the walk stopped are the plain walk's. The
// windows put domain errors and overflows into parts and into the rest, in both orders.
TEST(ImplicitGrid, FillByPartsEndsExactlyAsThePlainWalk)
{
    const char* const formulas[] = {
        "sin(x)*cos(y)-0.2+k/100",       "x^3+y^3-9*x*y",      "ln(y)+sqrt(x)",        "sqrt(x)+ln(y)",
        "exp(700*x)*exp(700*y)+1/(x-y)", "1/(x-y)+exp(700*x)", "tan(x)/y-arcsin(y/2)", "fa(x+3)*y",
    };
    const double windows[][4] = {{-3, 3, -2, 2}, {0.25, 4.25, 0.5, 3.5}, {-1, 2, -2, 2}};
    for (const char* formula : formulas) {
        for (const auto& w : windows) {
            for (const int threads : {1, 4}) {
                auto reference = smallPlane(8, 6, w[0], w[1], w[2], w[3]);
                auto plane = smallPlane(8, 6, w[0], w[1], w[2], w[3]);
                compile(*reference, formula);
                compile(*plane, formula);
                reference->K = plane->K = 3;
                const WalkEnd expected = referenceWalk(*reference, 8, 6);
                WalkEnd actual = gridWalk(*plane, 8, 6, threads);
                if (!expected.error.empty() || !expected.fault.empty())
                    actual.values = expected.values;  // an unfinished grid holds no defined values
                EXPECT_EQ(actual, expected) << formula << " over x " << w[0] << ".." << w[1] << " on " << threads
                                            << " threads, error '" << actual.error << "' / '" << expected.error
                                            << "', fault '" << actual.fault << "' / '" << expected.fault << "'";
            }
        }
    }
}

// Two failures far apart on a grid of 65 columns, so that on several threads they lie in
// different bands, the later one in the middle of its column: the one that the walk meets
// first in scan order ends the fill, whatever the thread of the later band met first. With
// a text left in ErrorText the fill takes its plain path, without one its path by parts.
TEST(ImplicitGrid, FirstFailureInScanOrderEndsTheFillOnAnyNumberOfThreads)
{
    struct FailureCase {
        const char* formula;
        double x, y;  // where the walk ends
    };
    const FailureCase cases[] = {
        {"1/(((x-9)^2+(y-3)^2)*((x-50)^2+(y-2)^2))", 9, 3},                 // two domain errors
        {"1/((x-9)^2+(y-3)^2)+exp(800/((x-50)^2+(y-2)^2+1))", 9, 3},        // error, then fault
        {"exp(800/((x-9)^2+(y-3)^2+1))+1/((x-50)^2+(y-2)^2)", 9, 3},        // fault, then error
        {"exp(800/(((x-9)^2+(y-3)^2)*((x-50)^2+(y-4)^2)+1))", 9, 3},        // two faults
        {"exp(800/(((x-50)^2+(y-3)^2)*((x-51)^2+(y-4)^2)+1))+ln(x-40)", 0, 0},  // everywhere up to 40
        {"1/((x-64)^2+(y-5)^2)", 64, 5},                                     // the last point
    };
    for (const FailureCase& c : cases) {
        for (const char* left : {"", "Dělení nulou"}) {
            auto reference = smallPlane(64, 6, 0, 64, 0, 6);
            compile(*reference, c.formula);
            reference->ErrorText = left;
            const WalkEnd expected = referenceWalk(*reference, 64, 6);
            EXPECT_EQ(expected.x, c.x) << c.formula;
            EXPECT_EQ(expected.y, c.y) << c.formula;
            for (const int threads : {1, 4}) {
                auto plane = smallPlane(64, 6, 0, 64, 0, 6);
                compile(*plane, c.formula);
                plane->ErrorText = left;
                WalkEnd actual = gridWalk(*plane, 64, 6, threads);
                actual.values = expected.values;  // an unfinished grid holds no defined values
                EXPECT_EQ(actual, expected)
                    << c.formula << " on " << threads << " threads, left '" << left << "', error '" << actual.error
                    << "' / '" << expected.error << "', fault '" << actual.fault << "' / '" << expected.fault << "'";
            }
        }
    }
}

// The step after the last column overflows: the fill ends with the fault once the grid is
// complete, with X at the last column and Y above its top row, as the command's walk ends.
TEST(ImplicitGrid, OverflowOfTheStepAfterTheLastColumnFaultsOnAnyNumberOfThreads)
{
    const double x1 = 1.7e308, hx = 6e305;  // x1 + 16 hx lies below the largest double, x1 + 17 hx beyond
    double lastColumn = x1;
    for (int i = 0; i < 16; ++i)
        lastColumn = static_cast<double>(static_cast<long double>(lastColumn) + hx);
    for (const int threads : {1, 4}) {
        auto plane = smallPlane(16, 3, x1, x1, 0, 3);
        plane->HX = hx;
        compile(*plane, "x-y");
        const WalkEnd end = gridWalk(*plane, 16, 3, threads);
        EXPECT_EQ(end.fault, "Floating point overflow") << threads << " threads";
        EXPECT_EQ(end.error, "") << threads << " threads";
        EXPECT_EQ(end.x, lastColumn) << threads << " threads";
        EXPECT_EQ(end.y, 3) << threads << " threads";
    }
}

// What a frame leaves: the picture, the plane's walk and error, and the fault.
struct FrameEnd {
    std::vector<std::string> picture;
    std::string error, fault;
    double x = 0, y = 0;
    bool operator==(const FrameEnd&) const = default;
};

template <typename Frame>
FrameEnd frameEnd(const char* formula, const char* left, Frame&& frame)
{
    auto plane = smallPlane(64, 20, -8, 8, -5, 5);
    compile(*plane, formula);
    plane->ErrorText = left;
    ImplicitGrid grid(64, 20);
    FrameEnd end;
    end.fault = faultText([&] { frame(*plane, grid); });
    end.picture = picture(*plane);
    end.error = plane->ErrorText;
    end.x = plane->X;
    end.y = plane->Y;
    return end;
}

// The frame in one pass ends as the fill followed by the drawing of a complete grid: curves,
// an error or a fault of the fill (nothing drawn), and products too large for a double in
// the cells (the pixels before it drawn, then the fault), with the work on 1 and 4 threads.
TEST(ImplicitGrid, OnePassFrameIsTheFillThenTheDrawing)
{
    struct FrameCase {
        const char* formula;
        const char* ends;  // the fault or error that ends the frame without a left text
    };
    const FrameCase cases[] = {
        {"sin(x)*cos(y)-0.2", ""},                           // many closed curves
        {"x^2/9+y^2/4-1", ""},                               // one ellipse, by parts
        {"1/(x-3)+y", "Dělení nulou"},                       // an error in a later column
        {"exp(300*(x-6))-y", "Floating point overflow"},     // a fault of the fill
        {"exp(460)*(x-y-0.3)", "Floating point overflow"},  // products near 10^400 in the cells
    };
    for (const auto& [formula, ends] : cases) {
        for (const char* left : {"", "Dělení nulou"}) {
            const FrameEnd expected = frameEnd(formula, left, [](Plane& plane, ImplicitGrid& grid) {
                if (fillImplicitGrid(plane, grid, 1) == GridFill::Complete)
                    drawImplicitGrid(plane, grid, 1);
            });
            if (*left == '\0') {
                EXPECT_EQ(expected.fault == "no fault" ? expected.error : expected.fault, ends) << formula;
            }
            for (const int threads : {1, 4}) {
                const FrameEnd actual = frameEnd(formula, left, [&](Plane& plane, ImplicitGrid& grid) {
                    drawImplicitCurve(plane, grid, threads);
                });
                EXPECT_EQ(actual, expected) << formula << " on " << threads << " threads, left '" << left
                                            << "': fault '" << actual.fault << "' / '" << expected.fault << "'";
            }
        }
    }
}

}  // namespace
