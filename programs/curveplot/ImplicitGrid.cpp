#include "ImplicitGrid.h"

#include "Sampling.h"

#include "plane/expression/Arithmetic.h"
#include "plane/expression/GridSplit.h"

#include <cmath>
#include <optional>
#include <vector>

ImplicitGrid::ImplicitGrid(int width, int height)
    : width_(width), height_(height),
      values_(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height))
{
}

namespace {

// The walk as the command makes it, one whole evaluation per point.
GridFill fillPointByPoint(Plane& plane, ImplicitGrid& grid)
{
    plane.X = plane.X1;
    for (int i = 0; i <= grid.width(); ++i) {
        plane.Y = plane.Y1;
        for (int r = grid.height() - 1; r >= 0; --r) {
            grid.at(i, r) = plane.EvaluateExpression(plane.Program, plane.ErrorText);
            if (!plane.ErrorText.empty())
                return GridFill::EngineError;
            plane.Y = nextSample(plane.Y, plane.HY);
        }
        plane.X = nextSample(plane.X, plane.HX);
    }
    return GridFill::Complete;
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

// The values of the step parts in every row, and whether all of them exist there.
struct RowTable {
    std::vector<double> values;  // row by row, one value per part
    std::vector<char> valid;
};

RowTable rowTable(const GridSplit& split, VariableBlock variables, const std::vector<double>& ys)
{
    RowTable table;
    const std::size_t parts = split.stepParts.size();
    table.values.resize((ys.size() - 1) * parts);
    table.valid.resize(ys.size() - 1, 1);
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        variables.Y = ys[row];
        for (std::size_t p = 0; p < parts; ++p) {
            const std::optional<double> value = evaluatePart(split.stepParts[p], variables);
            table.values[row * parts + p] = value.value_or(0);
            table.valid[row] &= value.has_value();
        }
    }
    return table;
}

// The same walk, each part of the formula evaluated once per column or once per row; where a
// part fails, the point gets the whole formula, which reports the failure as the walk would.
GridFill fillBySplit(Plane& plane, ImplicitGrid& grid, const GridSplit& split, const std::vector<double>& ys)
{
    VariableBlock variables = plane.variables();
    const RowTable table = rowTable(split, variables, ys);
    const std::size_t parts = split.stepParts.size();
    std::vector<double*> stepSlots;
    for (const GridPart& part : split.stepParts)
        stepSlots.push_back(&variableOf(variables, part.letter));
    plane.X = plane.X1;
    for (int i = 0; i <= grid.width(); ++i) {
        variables.X = plane.X;
        bool columnValid = true;
        for (const GridPart& part : split.lineParts) {
            const std::optional<double> value = evaluatePart(part, variables);
            variableOf(variables, part.letter) = value.value_or(0);
            columnValid &= value.has_value();
        }
        for (int r = grid.height() - 1, row = 0; r >= 0; --r, ++row) {
            plane.Y = ys[row];
            if (columnValid && table.valid[row]) [[likely]] {
                variables.Y = ys[row];
                const double* values = table.values.data() + row * parts;
                for (std::size_t p = 0; p < parts; ++p)
                    *stepSlots[p] = values[p];
                grid.at(i, r) = EvaluateExpression(split.rest, plane.ErrorText, variables);
            } else {
                grid.at(i, r) = plane.EvaluateExpression(plane.Program, plane.ErrorText);
            }
            if (!plane.ErrorText.empty())
                return GridFill::EngineError;
        }
        plane.Y = ys.back();
        plane.X = nextSample(plane.X, plane.HX);
    }
    return GridFill::Complete;
}

}  // namespace

GridFill fillImplicitGrid(Plane& plane, ImplicitGrid& grid)
{
    // A text in ErrorText changes what evaluation does first; the plain walk keeps that.
    if (plane.ErrorText.empty()) {
        const std::vector<double> ys = rowSamples(plane, grid.height());
        if (!ys.empty()) {
            if (const std::optional<GridSplit> split = splitForGrid(plane.Program, 'X', 'Y'))
                return fillBySplit(plane, grid, *split, ys);
        }
    }
    return fillPointByPoint(plane, grid);
}

namespace {

// The product held as a 64-bit value: formed in 80 bits, it overflows only when stored.
// The engine's multiplication gives exactly that, in the double unit except near a
// half-way point, far faster than a trip through the x87 for each of the grid's cells.
inline double storedProduct(double a, double b) { return engine::multiply(a, b); }

}  // namespace

// The cells are visited column by column, along the grid's memory; every pixel gets the
// same colour, so the order of the cells does not change the picture.
void drawImplicitGrid(Plane& plane, const ImplicitGrid& grid)
{
    const int W = grid.width(), H = grid.height();
    for (int i = 0; i <= W - 2; ++i) {
        for (int r = 0; r <= H - 2; ++r) {
            const double above = grid.at(i, r), below = grid.at(i, r + 1), right = grid.at(i + 1, r + 1);
            // Most cells lie away from the curve: three values of one sign (0 counted with
            // the positive ones) make no negative product, and values under 2^500 make no
            // overflow, so such a cell is no pixel and needs neither product.
            constexpr double Small = 0x1p500;
            const bool oneSign = (above >= 0) == (below >= 0) && (below >= 0) == (right >= 0);
            if (oneSign && std::fabs(above) < Small && std::fabs(below) < Small && std::fabs(right) < Small)
                continue;
            const double p = storedProduct(above, below);
            const double q = storedProduct(below, right);
            if ((p < 0 || q < 0) && p > -100 && q > -100)
                plane.PutPixel(i, r + 1, plane.Red, plane.Green, plane.Blue);
        }
    }
}
