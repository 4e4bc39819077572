#include "programs/levelsets/LevelCommands.h"

#include "common/FieldReaders.h"
#include "common/SixByteReal.h"
#include "plane/GridBands.h"
#include "plane/GridPartTable.h"
#include "plane/expression/GridSplit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

double readWindowNumber(std::string_view text)
{
    return static_cast<double>(SixByteReal(readExtended(text, PointSeparator)).value());
}

void readWindow(Plane& plane, const WindowTexts& texts)
{
    const double x1 = readWindowNumber(texts.x1);
    const double x2 = readWindowNumber(texts.x2);
    const double y1 = readWindowNumber(texts.y1);
    const double y2 = readWindowNumber(texts.y2);
    plane.X1 = x1;
    plane.X2 = x2;
    plane.Y1 = y1;
    plane.Y2 = y2;
}

void setPixelSteps(Plane& plane)
{
    plane.HX = static_cast<double>((static_cast<long double>(plane.X2) - plane.X1) / plane.Width());
    plane.HY = static_cast<double>((static_cast<long double>(plane.Y2) - plane.Y1) / plane.Height());
}

namespace {

// The samples of a walk from `start` by repeated addition of `step`, count + 1 of them: the
// last is the value the walk leaves in its variable. Unchecked, as the walk is.
std::vector<double> walkSamples(double start, long double step, int count)
{
    std::vector<double> samples(static_cast<std::size_t>(count) + 1);
    samples[0] = start;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i)
        samples[i + 1] = static_cast<double>(static_cast<long double>(samples[i]) + step);
    return samples;
}

bool allFinite(const std::vector<double>& values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

// What one thread needs of its own to walk rows, written at every point: on cache lines of
// its own, or the threads would fight over the lines they share.
struct alignas(128) Worker {
    VariableBlock variables;
    std::string error;
};

// The grid's rows shared out among threads, each row sampled as the walk of one thread
// samples it, each thread with its own X, Y and error text; the plane's X and Y are left
// as that walk leaves them. Where the formula splits into parts free of x or of y, each part
// is evaluated once per row or once per column (a point where one fails takes the whole
// formula, which fails there as it would).
class RowWalk {
public:
    RowWalk(Plane& plane, const PostfixProgram& program, BandRule rule, BandGrid& grid, int threads)
        : plane_(plane), program_(program), rule_(rule), grid_(grid), threads_(std::max(threads, 1)),
          xs_(walkSamples(plane.X1, plane.HX, grid.width())),
          ys_(walkSamples(plane.Y2, -static_cast<long double>(plane.HY), grid.height())),
          faultColumns_(static_cast<std::size_t>(grid.height())),
          workers_(static_cast<std::size_t>(threads_), Worker{plane.variables(), {}})
    {
        // Infinite samples reach the interpreter's own handling; the parts are not built for them.
        if (allFinite(xs_) && allFinite(ys_))
            split_ = sharedSplitForGrid(program, 'Y', 'X');
        if (split_)
            table_.emplace(*split_, plane.variables(), 'X', std::vector<double>(xs_.begin(), xs_.end() - 1));
    }

    bool run(const RowCheck& afterRow)
    {
        LineWalk lines;
        lines.walkLine = [this](std::size_t r, int worker) {
            walkRow(r, workers_[static_cast<std::size_t>(worker)]);
            return true;
        };
        if (afterRow)
            lines.afterLine = [&](std::size_t r) {
                leaveAfterRow(r);
                return afterRow();
            };
        const WalkOutcome outcome = walkInBands(ys_.size() - 1, threads_, lines);
        switch (outcome.end) {
        case WalkEnd::Complete: leaveAfterRow(ys_.size() - 2); return true;
        case WalkEnd::AfterLine: leaveAfterRow(outcome.line); return false;
        case WalkEnd::InLine: break;
        }
        plane_.X = xs_[faultColumns_[outcome.line]];
        plane_.Y = ys_[outcome.line];
        std::rethrow_exception(outcome.fault);
    }

private:
    void walkRow(std::size_t r, Worker& worker)
    {
        VariableBlock& variables = worker.variables;
        variables.Y = ys_[r];
        std::uint8_t* cells = grid_.row(static_cast<int>(r));
        const bool rowValid = split_ && loadLineParts(*split_, variables);
        const std::vector<double*> slots = table_ ? table_->slotsIn(variables) : std::vector<double*>();
        std::size_t c = 0;
        try {
            for (; c + 1 < xs_.size(); ++c) {
                variables.X = xs_[c];
                double v;
                if (rowValid && table_->valid(c)) [[likely]] {
                    table_->load(c, slots);
                    v = EvaluateExpression(split_->rest, worker.error, variables);
                } else {
                    // The whole formula reads none of the parts' letters.
                    v = EvaluateExpression(program_, worker.error, variables);
                }
                cells[c] = worker.error.empty() ? classOf(bandIndex(v), rule_) : NoBandClass;
            }
        } catch (...) {
            faultColumns_[r] = c;
            throw;
        }
    }

    void leaveAfterRow(std::size_t r)
    {
        plane_.X = xs_.back();
        plane_.Y = ys_[r + 1];
    }

    Plane& plane_;
    const PostfixProgram& program_;
    BandRule rule_;
    BandGrid& grid_;
    int threads_;
    std::vector<double> xs_, ys_;
    std::vector<std::size_t> faultColumns_;  // where a row's sampling faulted
    std::vector<Worker> workers_;
    std::shared_ptr<const GridSplit> split_;
    std::optional<StepTable> table_;
};

}  // namespace

bool ClassifyGrid(Plane& plane, const PostfixProgram& program, BandRule rule, BandGrid& grid, const RowCheck& afterRow,
                  int threads)
{
    return RowWalk(plane, program, rule, grid, threads).run(afterRow);
}

namespace {

// Image1's rows from 0 up as far as both images reach.
int copiedRows(const Plane& plane) { return std::max(std::min(plane.Image1().height(), plane.Image2().height()), 0); }

void copyRow(Plane& plane, int r)
{
    const Bitmap& from = plane.Image1();
    Bitmap& to = plane.Image2();
    const int width = std::min(from.width(), to.width());
    std::memcpy(to.row(r), from.row(r), 3 * static_cast<std::size_t>(std::max(width, 0)));
}

// Calls mark(c, r) for every border pixel, row by row in bands on the threads: each pixel's
// colour depends on nothing that another mark writes, so the picture is that of the order of
// MarkEdges. The mask cannot fail, so no mark is made beyond where one thread would stop.
// Where `copyLayer`, each row of Image1 then goes into Image2 as soon as its marks are set,
// by the thread that set them, which still holds the row in its cache: the marks touch
// their own row only, so that is CopyLayer after all the marks.
template <typename Mark>
void markInBands(Plane& plane, const BandGrid& grid, Mark&& mark, int threads, bool copyLayer = false)
{
    constexpr int FirstMarked = 2;
    const int lastMarked = grid.height() - 2;
    const int copied = copyLayer ? copiedRows(plane) : 0;
    LineWalk lines;
    lines.walkLine = [&](std::size_t line, int) {
        const int r = static_cast<int>(line);
        if (r >= FirstMarked && r <= lastMarked)
            markRow(grid, r, [&](int c) { mark(c, r); });
        if (r < copied)
            copyRow(plane, r);
        return true;
    };
    walkInBands(static_cast<std::size_t>(std::max(lastMarked + 1, copied)), threads, lines);
}

void markEdges(Plane& plane, const BandGrid& grid, Color color, int threads, bool copyLayer)
{
    markInBands(
        plane, grid,
        [&](int c, int r) {
            plane.PutPixel(PixelPoint{c, r}, color.R, color.G, color.B);
        },
        threads, copyLayer);
}

}  // namespace

void MarkEdges(Plane& plane, const BandGrid& grid, Color color, int threads)
{
    markEdges(plane, grid, color, threads, false);
}

void markLevels(Plane& plane, const BandGrid& grid, int threads)
{
    const Bitmap& zeroLevel = plane.Image2();
    markInBands(
        plane, grid,
        [&](int c, int r) {
            const bool zeroLine = zeroLevel.contains(c, r) && zeroLevel.pixel(c, r).G == ZeroLineColor.G;
            const Color color = zeroLine ? ZeroLineColor : LevelColor;
            plane.PutPixel(PixelPoint{c, r}, color.R, color.G, color.B);
        },
        threads);
}

void drawAxesAndScales(Plane& plane, Color color)
{
    plane.DrawHorizontalLine(plane.X1, plane.X2, 0, color.R, color.G, color.B);
    plane.DrawVerticalLine(plane.Y1, plane.Y2, 0, color.R, color.G, color.B);
    drawScales(plane, color);
}

void drawScales(Plane& plane, Color color)
{
    plane.DrawAxisX(plane.X1, plane.X2, 0, color.R, color.G, color.B);
    plane.DrawAxisY(plane.Y1, plane.Y2, 0, color.R, color.G, color.B);
}

// In bands of rows: 700 x 700 pixels are worth the threads.
void CopyLayer(Plane& plane, int threads)
{
    LineWalk rows;
    rows.walkLine = [&](std::size_t r, int) {
        copyRow(plane, static_cast<int>(r));
        return true;
    };
    walkInBands(static_cast<std::size_t>(copiedRows(plane)), threads, rows);
}

bool drawZeroLevel(Plane& plane, const PostfixProgram& program, BandGrid& grid, const RowCheck& afterRow)
{
    if (!ClassifyGrid(plane, program, BandRule::Zero, grid, afterRow))
        return false;
    drawAxesAndScales(plane, AxisColor);
    markEdges(plane, grid, ZeroLineColor, gridThreads(), true);  // MarkEdges, then CopyLayer
    plane.Repaint();
    return true;
}

bool drawAllLevels(Plane& plane, const PostfixProgram& program, BandGrid& grid, const RowCheck& afterRow)
{
    if (!ClassifyGrid(plane, program, BandRule::Band, grid, afterRow))
        return false;
    drawScales(plane, SecondScaleColor);
    plane.setImage2Visible(false);
    // The zero line keeps its colour because Image2 still holds the first pass.
    markLevels(plane, grid);
    plane.Repaint();
    return true;
}
