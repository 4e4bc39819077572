#pragma once

#include "plane/Bitmap.h"

#include <QColor>
#include <QImage>

// A QImage over a bitmap's own rows (B, G, R bytes, rows padded to 4): no copy is made,
// so the image is valid only while the bitmap keeps its size. Empty for an empty bitmap.
QImage wrapBitmap(const Bitmap& bitmap);

inline QColor toQColor(Color c) { return QColor(c.R, c.G, c.B); }
