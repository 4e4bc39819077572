#pragma once

#include "plane/Bitmap.h"
#include "plane/Color.h"

#include <string>
#include <utility>
#include <vector>

// Small pictures written as text, one character per pixel, rows separated by '\n':
// '.' white, '#' black, 'r' red (255, 0, 0), 'b' blue (0, 0, 255), 'g' grey (200, 200, 200),
// 'm' the triangle marker (254, 254, 254), '?' anything else.
inline char letterOf(Color c)
{
    if (c == White)
        return '.';
    if (c == Black)
        return '#';
    if (c == Color{255, 0, 0})
        return 'r';
    if (c == Color{0, 0, 255})
        return 'b';
    if (c == Color{200, 200, 200})
        return 'g';
    if (c == Color{254, 254, 254})
        return 'm';
    return '?';
}

inline std::string pictureOf(const Bitmap& bitmap, int left, int top, int width, int height)
{
    std::string text;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x)
            text += letterOf(bitmap.pixel(x, y));
        text += '\n';
    }
    return text;
}

inline std::string pictureOf(const Bitmap& bitmap) { return pictureOf(bitmap, 0, 0, bitmap.width(), bitmap.height()); }

// Joins rows into the picture format: picture({"..#", "#.."}).
inline std::string picture(const std::vector<std::string>& rows)
{
    std::string text;
    for (const std::string& row : rows)
        text += row + '\n';
    return text;
}

inline std::vector<std::pair<int, int>> pixelsOfColor(const Bitmap& bitmap, Color c)
{
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) == c)
                pixels.emplace_back(x, y);
    return pixels;
}

// How many pixels of the picture have the colour.
inline int countOf(const Bitmap& bitmap, Color c)
{
    int count = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            count += bitmap.pixel(x, y) == c;
    return count;
}

inline bool allWhite(const Bitmap& bitmap) { return countOf(bitmap, White) == bitmap.width() * bitmap.height(); }
