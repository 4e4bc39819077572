#pragma once

#include "plane/Bitmap.h"

// How many pixels of the picture have the colour.
inline int countOf(const Bitmap& bitmap, Color c)
{
    int count = 0;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            count += bitmap.pixel(x, y) == c;
    return count;
}

inline bool allWhite(const Bitmap& bitmap)
{
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            if (bitmap.pixel(x, y) != White)
                return false;
    return true;
}
