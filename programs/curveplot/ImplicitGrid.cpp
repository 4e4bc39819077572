#include "ImplicitGrid.h"

#include "Sampling.h"

#include "plane/expression/Arithmetic.h"

#include <cmath>

ImplicitGrid::ImplicitGrid(int width, int height)
    : width_(width), height_(height),
      values_(static_cast<std::size_t>(width + 1) * static_cast<std::size_t>(height))
{
}

GridFill FillImplicitGrid(Plane& plane, ImplicitGrid& grid)
{
    plane.X = plane.X1;
    for (int i = 0; i <= grid.width(); ++i) {
        plane.Y = plane.Y1;
        for (int r = grid.height() - 1; r >= 0; --r) {
            grid.at(i, r) = plane.EvaluateExpression(plane.Program, plane.ErrorText);
            if (!plane.ErrorText.empty())
                return GridFill::EngineError;
            plane.Y = NextSample(plane.Y, plane.HY);
        }
        plane.X = NextSample(plane.X, plane.HX);
    }
    return GridFill::Complete;
}

namespace {

// The product held as a 64-bit value: formed in 80 bits, it overflows only when stored.
// The engine's multiplication gives exactly that, in the double unit except near a
// half-way point, far faster than a trip through the x87 for each of the grid's cells.
inline double storedProduct(double a, double b) { return engine::multiply(a, b); }

}  // namespace

// The cells are visited column by column, along the grid's memory; every pixel gets the
// same colour, so the order of the cells does not change the picture.
void DrawImplicitGrid(Plane& plane, const ImplicitGrid& grid)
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
