#include "ImplicitGrid.h"

#include "Sampling.h"

#include "common/Fault.h"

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
inline double storedProduct(double a, double b)
{
    const double product = static_cast<double>(static_cast<long double>(a) * b);
    if (std::isinf(product))
        Fault::overflow();
    return product;
}

}  // namespace

// The cells are visited column by column, along the grid's memory; every pixel gets the
// same colour, so the order of the cells does not change the picture.
void DrawImplicitGrid(Plane& plane, const ImplicitGrid& grid)
{
    const int W = grid.width(), H = grid.height();
    for (int i = 0; i <= W - 2; ++i) {
        for (int r = 0; r <= H - 2; ++r) {
            const double below = grid.at(i, r + 1);
            const double p = storedProduct(grid.at(i, r), below);
            const double q = storedProduct(below, grid.at(i + 1, r + 1));
            if ((p < 0 || q < 0) && p > -100 && q > -100)
                plane.PutPixel(i, r + 1, plane.Red, plane.Green, plane.Blue);
        }
    }
}
