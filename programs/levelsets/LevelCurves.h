#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The pixel method of the level curves, without a plane or a window: every pixel gets a
// class from the value of f at its centre, and a pixel is marked where its class meets
// another. Levels are the multiples of 1/4; band n holds the values from n/4 up to, but
// not including, (n + 1)/4.

// The band of a value: the fraction of 4*v cut toward zero, minus 1 for negative v, so
// that a negative exact multiple of 1/4 falls into the band below it (-0.25 is in band
// -2, +0.25 in band 1). The cut value must fit a 32-bit integer, as the processor's
// conversion demands; beyond that (|v| of about 2^29) the drawing ends with the
// invalid-operation fault. The result is wider so that -2^31 - 1 does not wrap.
std::int64_t bandIndex(double v);

// What a cell of the grid holds. Only a cell of class 0 next to a cell of class 255 is
// marked; a sample whose evaluation failed gets NoBand, which neither is marked nor
// marks its neighbours, so the edge of a formula's domain draws no line.
inline constexpr std::uint8_t NegativeClass = 0;
inline constexpr std::uint8_t PositiveClass = 255;
inline constexpr std::uint8_t NoBandClass = 128;

enum class BandRule {
    Zero,  // 255 where f >= 0, else 0: the marks run along the zero level
    Band,  // 255 in even bands, 0 in odd ones: the marks run along every level
};

std::uint8_t classOf(std::int64_t band, BandRule rule);

// The class of every pixel of one picture, row by row (row 0 on top). Working storage of
// one drawing.
class BandGrid {
public:
    // The largest picture width and height that a drawing serves.
    static constexpr int MaxSize = 1501;

    // Throws the range-check fault for a size beyond MaxSize or below 1.
    BandGrid(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::uint8_t* row(int r) { return cells_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(width_); }
    const std::uint8_t* row(int r) const
    {
        return cells_.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(width_);
    }
    std::uint8_t at(int c, int r) const { return row(r)[c]; }
    void set(int c, int r, std::uint8_t value) { row(r)[c] = value; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> cells_;
};

// Whether pixel (c, r) lies on a border: the 3 x 3 edge mask (centre 1, neighbours -1/8)
// clipped to -127..128 and cut toward zero is -1 or less. With cells of 0 and 255 only,
// that is exactly "own cell 0 and some neighbour 255", which is what is tested here.
inline bool onBorder(const std::uint8_t* above, const std::uint8_t* here, const std::uint8_t* below, int c)
{
    if (here[c] != NegativeClass)
        return false;
    return above[c - 1] == PositiveClass || above[c] == PositiveClass || above[c + 1] == PositiveClass ||
           here[c - 1] == PositiveClass || here[c + 1] == PositiveClass || below[c - 1] == PositiveClass ||
           below[c] == PositiveClass || below[c + 1] == PositiveClass;
}

// Calls mark(c) for every border pixel of row r (2 .. H-2), columns 2 .. W-2 in order.
template <typename Mark>
void markRow(const BandGrid& grid, int r, Mark&& mark)
{
    const std::uint8_t* above = grid.row(r - 1);
    const std::uint8_t* here = grid.row(r);
    const std::uint8_t* below = grid.row(r + 1);
    for (int c = 2; c <= grid.width() - 2; ++c)
        if (onBorder(above, here, below, c))
            mark(c);
}

// Calls mark(c, r) for every border pixel, rows 2 .. H-2 outer, columns 2 .. W-2 inner.
// Rows 0, 1, H-1 and columns 0, 1, W-1 are never marked: the mask starts one cell further
// in than its 3 x 3 block needs, and the pictures keep that margin.
template <typename Mark>
void MarkEdges(const BandGrid& grid, Mark&& mark)
{
    for (int r = 2; r <= grid.height() - 2; ++r)
        markRow(grid, r, [&](int c) { mark(c, r); });
}
