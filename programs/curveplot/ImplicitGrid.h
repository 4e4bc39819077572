#pragma once

#include "plane/GridBands.h"
#include "plane/Plane.h"

#include <cstddef>
#include <vector>

// The values of F(x, y) at one grid point per pixel, for one frame of the implicit curve:
// column i (0..W) stands for x = X1 + i HX, row r (0..H-1, from the top) for
// y = Y1 + (H - 1 - r) HY, both reached by repeated addition of the step. Row H - 1 is the
// bottom edge of the window, row 0 lies one step below its top.
class ImplicitGrid {
public:
    ImplicitGrid(int width, int height);

    int width() const { return width_; }     // W: the columns are 0..W
    int height() const { return height_; }   // H: the rows are 0..H-1

    // Stored column by column, in the order the grid is filled.
    double& at(int i, int r) { return values_[index(i, r)]; }
    double at(int i, int r) const { return values_[index(i, r)]; }

private:
    std::size_t index(int i, int r) const
    {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(height_) + static_cast<std::size_t>(r);
    }

    int width_;
    int height_;
    std::vector<double> values_;
};

enum class GridFill { Complete, EngineError };

// Evaluates plane.Program at every grid point, column by column from the left, each column
// from the bottom row up, with the plane's X and Y walking the grid and K as it is. Stops
// at the first point after which ErrorText holds a text (EngineError); the grid is then
// incomplete and must not be drawn. The columns are shared out among `threads` threads;
// the grid, X, Y, ErrorText and the fault thrown are those of that walk on one thread.
GridFill fillImplicitGrid(Plane& plane, ImplicitGrid& grid, int threads = gridThreads());

// Sets pixel (i, r + 1) in the plane's drawing colour for every cell where F changes sign
// between the grid point (i, r + 1) and its upper neighbour (product p) or its right
// neighbour (product q), unless one of the products is -100 or below: -100 < min(p, q) < 0.
// Column W - 1 and row 0 are never set; an exact zero sets nothing through its products.
// The cells are tested on `threads` threads; the picture and the fault are those of one.
void drawImplicitGrid(Plane& plane, const ImplicitGrid& grid, int threads = gridThreads());

// fillImplicitGrid and, where it completes, drawImplicitGrid, with the same grid, plane, error
// and fault; each cell is tested as soon as its columns are filled, by the thread that filled them.
GridFill drawImplicitCurve(Plane& plane, ImplicitGrid& grid, int threads = gridThreads());
