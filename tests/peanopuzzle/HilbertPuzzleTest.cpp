#include "programs/peanopuzzle/HilbertPuzzle.h"

#include "common/Fault.h"
#include "plane/BmpFile.h"
#include "tests/support/FaultText.h"
#include "tests/support/Pictures.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr Color Pink{255, 200, 255};
constexpr Color DarkRed{200, 0, 0};

// Records what the construction asks of its window; `atWait` runs at each key wait
// (numbered from 1).
class RecordingHost : public PuzzleHost {
public:
    std::vector<int> pauses;
    std::vector<std::size_t> pausesBeforeWait;  // pauses recorded when each wait came
    int shows = 0;
    int waits = 0;
    std::function<void(int)> atWait = [](int) {};

    void showPlane() override { ++shows; }
    void Pause(int milliseconds) override { pauses.push_back(milliseconds); }
    void WaitForKey() override
    {
        ++waits;
        pausesBeforeWait.push_back(pauses.size());
        atWait(waits);
    }
};

// The construction writes its background file in the current folder: each test works in
// a fresh one.
class Construction : public testing::Test {
protected:
    InTemporaryFolder inFolder;
    Plane plane{PlaneProfile::peanopuzzle()};
    RecordingHost host;
    HilbertPuzzle puzzle{plane, host};

    Construction()
    {
        plane.SetPlaneSize(512, 512);
        plane.ClearPlane(255, 255, 255);
    }
};

// Waits: 1 in the set-up, then six per step: after the exact half, after each of the
// four placed quarters but the turned-only stage 7, and at the result.
constexpr int SetUpWait = 1;
constexpr int WaitsPerStep = 6;
int resultWait(int step) { return SetUpWait + WaitsPerStep * step; }  // step from 1

TEST_F(Construction, WindowIsTheSquareMinus2To2Point01)
{
    puzzle.SetUp();
    EXPECT_EQ(plane.X1, -2);
    EXPECT_EQ(plane.X2, 2.01);
    EXPECT_EQ(plane.Y1, -2);
    EXPECT_DOUBLE_EQ(plane.Y2, 2.01);
    // Truncating map: 512 / 4.01 pixels per unit; x = -1 is column 127, y = -1 row 384.
    EXPECT_EQ(plane.WorldToPixelX(-1), 127);
    EXPECT_EQ(plane.WorldToPixelY(-1), 384);
    EXPECT_EQ(plane.WorldToPixelY(1), 128);
}

TEST_F(Construction, SetUpDrawsTheArchOnTheCoarseGridAndWaits)
{
    host.atWait = [&](int wait) {
        if (wait != 1)
            return;
        const Bitmap& picture = plane.Image1();
        EXPECT_EQ(picture.pixel(127, 200), Black);  // (-1, y): the arch's left leg
        EXPECT_EQ(picture.pixel(200, 128), Black);  // (x, 1): its top
        EXPECT_EQ(picture.pixel(255, 300), Pink);   // x = 0: a grid line
        EXPECT_EQ(picture.pixel(300, 256), Pink);   // y = 0: a grid line
        EXPECT_EQ(picture.pixel(200, 200), White);
        EXPECT_EQ(plane.canvas().pen.mode, PenMode::NotXor);  // set before the wait
    };
    puzzle.SetUp();
    EXPECT_EQ(host.waits, 1);
    EXPECT_EQ(puzzle.n, 3);
    EXPECT_EQ(puzzle.TraceDelay, 500);
    EXPECT_EQ(plane.canvas().pen.mode, PenMode::NotXor);
    for (int k = 0; k <= 800; ++k)
        ASSERT_EQ(plane.Points1[k].w, 1) << k;
}

TEST_F(Construction, ShrinkingTakes69Frames)
{
    puzzle.SetUp();
    puzzle.Shrinking();
    EXPECT_EQ(host.pauses, std::vector<int>(69, HilbertPuzzle::FrameMilliseconds));
    EXPECT_LT(std::pow(0.99L, 69), 0.5L);
    EXPECT_GE(std::pow(0.99L, 68), 0.5L);
    // The frame curve is the arch scaled 69 times by 0.99.
    EXPECT_NEAR(puzzle.FrameCurve[0].x, -std::pow(0.99, 69), 1e-12);
}

TEST_F(Construction, FramesEraseWhatTheyDrew)
{
    // (-0.5, 0.2) lies on the half-size arch and on no grid line: column 191, row 231.
    host.atWait = [&](int wait) {
        if (wait == 2) {
            // The coarse arch is gone: x = -1 now shows the new grid line only.
            EXPECT_EQ(plane.Image1().pixel(127, 200), Pink);
            EXPECT_EQ(plane.Image1().pixel(191, 231), Black);
        }
    };
    puzzle.SetUp();
    puzzle.Shrinking();
    puzzle.exactHalf();
    EXPECT_EQ(puzzle.GridStep, 1.0);
    // Drawn again after the wait, the half-size arch is gone; the new grid stays.
    EXPECT_EQ(plane.Image1().pixel(191, 231), White);
    EXPECT_EQ(plane.Image1().pixel(127, 200), Pink);
}

TEST_F(Construction, AfterStepOneTheCurveVisitsTheSixteenCellCentres)
{
    const std::vector<std::pair<double, double>> expected = {
        {-1.5, -1.5}, {-0.5, -1.5}, {-0.5, -0.5}, {-1.5, -0.5}, {-1.5, 0.5}, {-1.5, 1.5}, {-0.5, 1.5}, {-0.5, 0.5},
        {0.5, 0.5},   {0.5, 1.5},   {1.5, 1.5},   {1.5, 0.5},   {1.5, -0.5}, {0.5, -0.5}, {0.5, -1.5}, {1.5, -1.5}};
    host.atWait = [&](int wait) {
        if (wait != resultWait(1))
            return;
        EXPECT_EQ(puzzle.n, 15);
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_NEAR(plane.Points2[k].x, expected[k].first, 1e-12) << k;
            EXPECT_NEAR(plane.Points2[k].y, expected[k].second, 1e-12) << k;
            EXPECT_EQ(plane.Points2[k].w, 1) << k;
        }
        EXPECT_EQ(puzzle.GridStep, 1.0);
    };
    puzzle.SetUp();
    puzzle.Step(0);
    EXPECT_EQ(host.waits, resultWait(1));
    EXPECT_EQ(plane.Points1[15].x, plane.Points2[15].x);  // A := B after the last wait
}

TEST_F(Construction, QuartersAreKeptInTheBackgroundFileAndAddUp)
{
    std::vector<int> darkRed;
    host.atWait = [&](int wait) {
        if (wait < 3 || wait > 6)
            return;
        Bitmap saved;
        readBmp(HilbertPuzzle::BackgroundFile, saved);
        EXPECT_EQ(saved, plane.Image1()) << wait;  // the file holds what is shown
        darkRed.push_back(countOf(saved, DarkRed));
    };
    puzzle.SetUp();
    puzzle.Step(0);
    ASSERT_EQ(darkRed.size(), 4u);
    for (std::size_t q = 1; q < darkRed.size(); ++q)
        EXPECT_GT(darkRed[q], darkRed[q - 1]) << q;
}

TEST_F(Construction, WholeConstructionEndsWith4096PointsFillingTheGrid)
{
    puzzle.Peano();
    EXPECT_EQ(puzzle.n, 4095);
    EXPECT_EQ(puzzle.GridStep, 0.0625);
    EXPECT_EQ(host.waits, SetUpWait + WaitsPerStep * HilbertPuzzle::Steps);
    // Every point is the centre of its own cell of the 64 x 64 grid over -2..2, and
    // consecutive points are neighbours.
    std::set<std::pair<long, long>> cells;
    for (int k = 0; k <= 4095; ++k) {
        const WorldPoint& p = plane.Points1[k];
        const double column = (p.x + 2) / 0.0625 - 0.5, row = (p.y + 2) / 0.0625 - 0.5;
        ASSERT_NEAR(column, std::round(column), 1e-9) << k;
        ASSERT_NEAR(row, std::round(row), 1e-9) << k;
        cells.insert({std::lround(column), std::lround(row)});
        if (k > 0) {
            ASSERT_NEAR(std::hypot(p.x - plane.Points1[k - 1].x, p.y - plane.Points1[k - 1].y), 0.0625, 1e-9) << k;
        }
    }
    EXPECT_EQ(cells.size(), 4096u);
    EXPECT_EQ(plane.canvas().pen.mode, PenMode::NotXor);
    EXPECT_EQ(plane.canvas().pen.width, 1);
}

TEST_F(Construction, TracePausesShrinkFourfoldAndStepFiveHasNone)
{
    puzzle.Peano();
    std::map<int, int> traced;
    for (int ms : host.pauses)
        if (ms != HilbertPuzzle::FrameMilliseconds)
            ++traced[ms];
    EXPECT_EQ(traced, (std::map<int, int>{{500, 15}, {125, 63}, {31, 255}, {7, 1023}}));
    // Frames: 69 shrinking and six moving stages of 100 in each step.
    EXPECT_EQ(host.pauses.size() - 15 - 63 - 255 - 1023, std::size_t(5 * (69 + 600)));
    EXPECT_DOUBLE_EQ(puzzle.TraceDelay, 500 * std::pow(0.25, 5));
}

TEST_F(Construction, ResultShowsTheBlackCurveOnTheFinerGrid)
{
    host.atWait = [&](int wait) {
        if (wait != resultWait(1))
            return;
        const Bitmap& picture = plane.Image1();
        EXPECT_EQ(countOf(picture, DarkRed), 0);
        EXPECT_EQ(countOf(picture, Color{0, 0, 255}), 0);  // the trace is cleared away
        // (-1.5, -1.5) to (-0.5, -1.5): row 448 from column 63 towards 191.
        EXPECT_EQ(picture.pixel(100, 448), Black);
        EXPECT_EQ(picture.pixel(127, 300), Pink);  // x = -1: a grid line
    };
    puzzle.SetUp();
    puzzle.Step(0);
}

TEST_F(Construction, ABackgroundFileThatIsNotOursEndsTheConstruction)
{
    Bitmap shown;
    host.atWait = [&](int wait) {
        if (wait == 3) {  // the first quarter is placed and saved
            std::ofstream(HilbertPuzzle::BackgroundFile, std::ios::binary) << "BM not a picture";
            shown = plane.Image1();
        }
    };
    puzzle.SetUp();
    const std::string fault = faultText([&] { puzzle.Step(0); });
    EXPECT_NE(fault.find("podklad.bmp"), std::string::npos) << fault;
    EXPECT_EQ(host.waits, 3);
    EXPECT_EQ(plane.Image1(), shown);  // the plane keeps what it showed
}

TEST_F(Construction, ABackgroundOfAnotherSizeEndsTheConstruction)
{
    host.atWait = [&](int wait) {
        if (wait == 3)
            writeBmp(HilbertPuzzle::BackgroundFile, Bitmap(511, 512));
    };
    puzzle.SetUp();
    EXPECT_THROW(puzzle.Step(0), Fault);
    EXPECT_EQ(plane.Width(), 512);
}

TEST_F(Construction, AnUnwritableBackgroundFileEndsTheConstruction)
{
    fs::create_directory(HilbertPuzzle::BackgroundFile);  // a folder in its place
    puzzle.SetUp();
    const std::string fault = faultText([&] { puzzle.Step(0); });
    EXPECT_NE(fault.find("podklad.bmp"), std::string::npos) << fault;
    EXPECT_EQ(host.waits, 2);  // the exact half only
}

// A FIFO in the place of "podklad.bmp" is not replaced by the picture: the construction
// ends with the refusal, and the FIFO stays.
TEST_F(Construction, AFifoInPlaceOfTheBackgroundFileIsRefusedAndStays)
{
    ASSERT_EQ(::mkfifo(HilbertPuzzle::BackgroundFile, 0600), 0);
    puzzle.SetUp();
    EXPECT_EQ(faultText([&] { puzzle.Step(0); }), "Cannot write the picture \"podklad.bmp\": it is not a regular file");
    EXPECT_EQ(fs::symlink_status(HilbertPuzzle::BackgroundFile).type(), fs::file_type::fifo);
}

TEST_F(Construction, ANewConstructionStartsAfresh)
{
    puzzle.Peano();
    HilbertPuzzle again(plane, host);
    again.SetUp();
    EXPECT_EQ(again.n, 3);
    EXPECT_EQ(again.GridStep, 2.0);
    EXPECT_EQ(again.TraceDelay, 500);
    EXPECT_EQ(plane.Points1[3].x, 1);
    EXPECT_EQ(plane.Points1[3].y, -1);
}

TEST_F(Construction, GridLinesBeyondTheWindowFallOutside)
{
    // Spacing 2: c runs -6 .. 6, so lines at |c| > 2.01 are drawn off the surface.
    plane.SetWindow(-2, 2.01, -2, 2.01);
    puzzle.DrawGrid(2.0);
    const Bitmap& picture = plane.Image1();
    std::set<int> columns;
    for (int x = 0; x < 512; ++x)
        if (picture.pixel(x, 100) == Pink)
            columns.insert(x);
    EXPECT_EQ(columns, (std::set<int>{0, 255, 510}));
}

}  // namespace
