#include "ImplicitGrid.h"

#include "Sampling.h"

#include "plane/GridBands.h"
#include "plane/GridPartTable.h"
#include "plane/expression/Arithmetic.h"
#include "plane/expression/GridSplit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

ImplicitGrid::ImplicitGrid(int width, int height)
    : width_(width), height_(height), values_(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height))
{
}

namespace {

// The product held as a 64-bit value: formed in 80 bits, it overflows only when stored.
// The engine's multiplication gives exactly that, in the double unit except near a
// half-way point, far faster than a trip through the x87 for each of the grid's cells.
inline double storedProduct(double a, double b) { return engine::multiply(a, b); }

// Whether the cell of grid point (i, r + 1) sets its pixel; throws the overflow fault of a
// product too large for 64 bits.
bool cellIsSet(const ImplicitGrid& grid, int i, int r)
{
    const double above = grid.at(i, r), below = grid.at(i, r + 1), right = grid.at(i + 1, r + 1);
    // Most cells lie away from the curve: three values of one sign (0 counted with the
    // positive ones) make no negative product, and values under 2^500 make no overflow, so
    // such a cell is no pixel and needs neither product.
    constexpr double Small = 0x1p500;
    const bool oneSign = (above >= 0) == (below >= 0) && (below >= 0) == (right >= 0);
    if (oneSign && std::fabs(above) < Small && std::fabs(below) < Small && std::fabs(right) < Small)
        return false;
    const double p = storedProduct(above, below);
    const double q = storedProduct(below, right);
    return (p < 0 || q < 0) && p > -100 && q > -100;
}

// The rows of a column's set cells. A curve crosses most columns a few times: those rows
// stay in place, so that a frame costs no allocation (and no release on the calling thread)
// per column.
class ColumnCells {
public:
    void add(int r)
    {
        if (count_ < InPlace)
            rows_[count_++] = r;
        else
            more_.push_back(r);
    }

    template <typename Visit>
    void forEach(Visit&& visit) const
    {
        for (int k = 0; k < count_; ++k)
            visit(rows_[k]);
        for (const int r : more_)
            visit(r);
    }

private:
    static constexpr int InPlace = 14;
    int count_ = 0;
    int rows_[InPlace];
    std::vector<int> more_;
};

// The cells of the grid's columns, each tested as soon as both columns it reads are filled,
// by the thread that fills the second: the values are then still in that thread's cache,
// where a walk of their own would fetch them from the caches of the others. A cell fault
// is kept with its column; the pixels are set once the whole grid is known to be good.
class CellTests {
public:
    explicit CellTests(const ImplicitGrid& grid)
        : grid_(grid), columns_(static_cast<std::size_t>(std::max(grid.width() - 1, 0))), faults_(columns_.size()),
          filled_(columns_.size())
    {
    }

    // Column i (0..W) holds its values: the cells that read it and a filled neighbour are tested.
    void columnFilled(std::size_t i)
    {
        if (i >= 1 && i - 1 < columns_.size())
            oneOfTwoFilled(i - 1);
        if (i < columns_.size())
            oneOfTwoFilled(i);
    }

    // Sets the pixels column by column from the left; a fault leaves the pixels of the cells
    // before it, as the plain walk over the cells does, and is thrown.
    void draw(Plane& plane) const
    {
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            columns_[i].forEach([&](int r) {
                plane.PutPixel(static_cast<int>(i), r + 1, plane.Red, plane.Green, plane.Blue);
            });
            if (faults_[i])
                std::rethrow_exception(faults_[i]);
        }
    }

private:
    // Cell column j reads grid columns j and j + 1: whoever fills the second tests it.
    void oneOfTwoFilled(std::size_t j)
    {
        if (filled_[j].fetch_add(1, std::memory_order_acq_rel) == 1)
            test(j);
    }

    void test(std::size_t j)
    {
        ColumnCells& column = columns_[j];
        try {
            for (int r = 0; r <= grid_.height() - 2; ++r)
                if (cellIsSet(grid_, static_cast<int>(j), r))
                    column.add(r);
        } catch (...) {
            faults_[j] = std::current_exception();
        }
    }

    const ImplicitGrid& grid_;
    std::vector<ColumnCells> columns_;
    std::vector<std::exception_ptr> faults_;
    std::vector<std::atomic<unsigned char>> filled_;  // of the two columns each cell column reads
};

// Where the walk stood when a column ended it: the plane's X, Y and ErrorText as the walk
// of one thread leaves them there.
struct ColumnStop {
    double x = 0, y = 0;
    std::string error;
};

// What one thread needs of its own to walk columns, written at every point: on cache lines
// of its own, or the threads would fight over the lines they share.
struct alignas(128) Worker {
    VariableBlock variables;
    std::string error;
};

// The x of every column and of the step after the last, by the walk's repeated addition.
// Unchecked here: the walk faults at the step that reaches infinity (see stepBeyond).
std::vector<double> columnSamples(const Plane& plane, int width)
{
    std::vector<double> xs(static_cast<std::size_t>(width) + 2);
    xs[0] = plane.X1;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        xs[i + 1] = static_cast<double>(static_cast<long double>(xs[i]) + plane.HX);
    return xs;
}

// The step from column i to the next, which faults where the walk's would.
void stepBeyond(const std::vector<double>& xs, std::size_t i, double step)
{
    static_cast<void>(nextSample(xs[i], step));
}

// The y of each row (from the bottom row up) and the one after the top row, as the walk
// forms them; empty when the walk would overflow (the point-by-point fill then faults where
// the command does).
std::vector<double> rowSamples(const Plane& plane, int height)
{
    std::vector<double> ys;
    double y = plane.Y1;
    for (int r = 0; r <= height; ++r) {
        ys.push_back(y);
        y = static_cast<double>(static_cast<long double>(y) + plane.HY);
        if (std::isinf(y))
            return {};
    }
    return ys;
}

// The grid's columns shared out among threads; each column is walked as the command walks
// it, with X, Y and the error text of the thread's own, and the fill ends where the walk of
// one thread would.
class ColumnWalk {
public:
    ColumnWalk(Plane& plane, ImplicitGrid& grid, int threads, CellTests* cells)
        : plane_(plane), grid_(grid), threads_(std::max(threads, 1)), cells_(cells),
          xs_(columnSamples(plane, grid.width())), stops_(static_cast<std::size_t>(grid.width()) + 1),
          workers_(static_cast<std::size_t>(threads_), Worker{plane.variables(), plane.ErrorText})
    {
    }

    // The walk as the command makes it, one whole evaluation per point.
    GridFill pointByPoint()
    {
        return walk([this](std::size_t i, Worker& worker) {
            double y = plane_.Y1;
            try {
                for (int r = grid_.height() - 1; r >= 0; --r) {
                    worker.variables.Y = y;
                    grid_.at(static_cast<int>(i), r) =
                        EvaluateExpression(plane_.Program, worker.error, worker.variables);
                    if (!worker.error.empty())
                        return stop(i, y, worker);
                    y = nextSample(y, plane_.HY);
                }
                stepBeyond(xs_, i, plane_.HX);
            } catch (...) {
                stop(i, y, worker);
                throw;
            }
            return true;
        });
    }

    // The same walk, each part of the formula evaluated once per column or once per row;
    // where a part fails, the point gets the whole formula, which reports the failure as
    // the walk would.
    GridFill bySplit(const GridSplit& split, const std::vector<double>& ys)
    {
        const StepTable table(split, plane_.variables(), 'Y', std::vector<double>(ys.begin(), ys.end() - 1));
        return walk([&](std::size_t i, Worker& worker) {
            VariableBlock& variables = worker.variables;
            const std::vector<double*> slots = table.slotsIn(variables);
            const bool columnValid = loadLineParts(split, variables);
            std::size_t row = 0;
            try {
                for (int r = grid_.height() - 1; r >= 0; --r, ++row) {
                    variables.Y = ys[row];
                    double& value = grid_.at(static_cast<int>(i), r);
                    if (columnValid && table.valid(row)) [[likely]] {
                        table.load(row, slots);
                        value = EvaluateExpression(split.rest, worker.error, variables);
                    } else {
                        // The whole formula reads none of the parts' letters.
                        value = EvaluateExpression(plane_.Program, worker.error, variables);
                    }
                    if (!worker.error.empty())
                        return stop(i, ys[row], worker);
                }
                stepBeyond(xs_, i, plane_.HX);
            } catch (...) {
                stop(i, ys[row], worker);
                throw;
            }
            return true;
        });
    }

private:
    template <typename Column>
    GridFill walk(Column&& column)
    {
        const std::string initialError = plane_.ErrorText;
        LineWalk lines;
        lines.walkLine = [&](std::size_t i, int index) {
            Worker& worker = workers_[static_cast<std::size_t>(index)];
            worker.variables.X = xs_[i];
            // Each column starts as the walk reaches it: with the text the fill started
            // with (which only a first column can meet: a text left there ends the walk).
            worker.error = initialError;
            if (!column(i, worker))
                return false;
            if (cells_)
                cells_->columnFilled(i);
            return true;
        };
        const WalkOutcome outcome = walkInBands(xs_.size() - 1, threads_, lines);
        if (outcome.end == WalkEnd::Complete) {
            plane_.X = xs_.back();
            plane_.Y = finalY();
            if (grid_.height() > 0)
                plane_.ErrorText.clear();  // the last point succeeded
            return GridFill::Complete;
        }
        const ColumnStop& stop = stops_[outcome.line];
        plane_.X = stop.x;
        plane_.Y = stop.y;
        plane_.ErrorText = stop.error;
        if (outcome.fault)
            std::rethrow_exception(outcome.fault);
        return GridFill::EngineError;
    }

    bool stop(std::size_t i, double y, const Worker& worker)
    {
        stops_[i] = {xs_[i], y, worker.error};
        return false;
    }

    // Y after a whole column, by the walk's additions (a complete walk met no overflow).
    double finalY() const
    {
        double y = plane_.Y1;
        for (int r = 0; r < grid_.height(); ++r)
            y = static_cast<double>(static_cast<long double>(y) + plane_.HY);
        return y;
    }

    Plane& plane_;
    ImplicitGrid& grid_;
    int threads_;
    CellTests* cells_;  // tests the cells of the filled columns, where given
    std::vector<double> xs_;
    std::vector<ColumnStop> stops_;
    std::vector<Worker> workers_;
};

}  // namespace

namespace {

GridFill fill(Plane& plane, ImplicitGrid& grid, int threads, CellTests* cells)
{
    ColumnWalk walk(plane, grid, threads, cells);
    // A text in ErrorText changes what evaluation does first; the plain walk keeps that.
    if (plane.ErrorText.empty()) {
        const std::vector<double> ys = rowSamples(plane, grid.height());
        if (!ys.empty()) {
            if (const std::shared_ptr<const GridSplit> split = sharedSplitForGrid(plane.Program, 'X', 'Y'))
                return walk.bySplit(*split, ys);
        }
    }
    return walk.pointByPoint();
}

}  // namespace

GridFill fillImplicitGrid(Plane& plane, ImplicitGrid& grid, int threads) { return fill(plane, grid, threads, nullptr); }

void drawImplicitGrid(Plane& plane, const ImplicitGrid& grid, int threads)
{
    CellTests cells(grid);
    LineWalk columns;
    columns.walkLine = [&](std::size_t i, int) {
        cells.columnFilled(i);
        return true;
    };
    walkInBands(static_cast<std::size_t>(grid.width()) + 1, threads, columns);
    cells.draw(plane);
}

GridFill drawImplicitCurve(Plane& plane, ImplicitGrid& grid, int threads)
{
    CellTests cells(grid);
    const GridFill filled = fill(plane, grid, threads, &cells);
    if (filled == GridFill::Complete)
        cells.draw(plane);
    return filled;
}
