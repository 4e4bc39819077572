#pragma once

#include "plane/Color.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <utility>
#include <vector>

// A 24-bit picture laid out exactly as in a BMP file's pixel data, except that row 0 is
// the top row: each row holds B, G, R per pixel and is padded to a multiple of 4 bytes.
// ui/ shows these rows without copying them (QImage over the same memory).
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = White) { resize(width, height, fill); }

    // New size; every pixel becomes `fill`. Negative sizes count as 0.
    void resize(int width, int height, Color fill = White)
    {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        stride_ = (static_cast<std::size_t>(width_) * 3 + 3) / 4 * 4;
        bytes_.assign(stride_ * static_cast<std::size_t>(height_), 0);
        fillAll(fill);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    std::size_t stride() const { return stride_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    std::uint8_t* row(int y) { return bytes_.data() + stride_ * static_cast<std::size_t>(y); }
    const std::uint8_t* row(int y) const { return bytes_.data() + stride_ * static_cast<std::size_t>(y); }
    std::uint8_t* data() { return bytes_.data(); }
    const std::uint8_t* data() const { return bytes_.data(); }
    std::size_t sizeInBytes() const { return bytes_.size(); }

    // Unchecked: the caller keeps (x, y) inside.
    Color pixel(int x, int y) const
    {
        const std::uint8_t* p = row(y) + 3 * static_cast<std::size_t>(x);
        return {p[2], p[1], p[0]};
    }
    void setPixel(int x, int y, Color c)
    {
        std::uint8_t* p = row(y) + 3 * static_cast<std::size_t>(x);
        p[0] = c.B;
        p[1] = c.G;
        p[2] = c.R;
    }

    // Every pixel becomes c; the padding bytes stay zero.
    void fillAll(Color c)
    {
        if (width_ == 0 || height_ == 0)
            return;
        for (int x = 0; x < width_; ++x)
            setPixel(x, 0, c);
        for (int y = 1; y < height_; ++y)
            std::memcpy(row(y), row(0), static_cast<std::size_t>(width_) * 3);
    }

    // New size keeping the part of the picture that still fits; new pixels become `fill`.
    void resizeKeeping(int width, int height, Color fill = White)
    {
        if (width == width_ && height == height_)
            return;
        Bitmap resized(width, height, fill);
        const int commonWidth = std::min(width_, resized.width_);
        const int commonHeight = std::min(height_, resized.height_);
        for (int y = 0; y < commonHeight; ++y)
            std::memcpy(resized.row(y), row(y), static_cast<std::size_t>(commonWidth) * 3);
        *this = std::move(resized);
    }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::size_t stride_ = 0;
    std::vector<std::uint8_t> bytes_;
};
