#pragma once

#include <cstdint>
#include <vector>

// A point in world units. Drawing reads x and y only; w is the homogeneous coordinate
// that the matrix operations carry along, so a point that a translation must move
// carries w = 1. All three start at zero.
struct WorldPoint {
    double x = 0;
    double y = 0;
    double w = 0;
    friend bool operator==(const WorldPoint&, const WorldPoint&) = default;
};

// A pixel column and row; row 0 is the top row of the bitmap.
struct PixelPoint {
    std::int32_t px = 0;
    std::int32_t py = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

// The plane's point buffers: 801 points (index 0..800), or 20001 in peanopuzzle's plane;
// the plane sizes Points1 and Points2 from its profile.
using PointArray = std::vector<WorldPoint>;
