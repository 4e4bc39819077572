#include "plane/Canvas.h"

#include "plane/LineRaster.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

int clampedWidth(int width) { return std::clamp(width, 1, 4); }

// A wide pen is a square of side w, w = 1..4, centred on each pixel of the thin line:
// it reaches `below` pixels left of/above the centre and `above` pixels right of/below it.
struct Stamp {
    int below, above;
};
Stamp stampOf(int width) { return {(width - 1) / 2, width / 2}; }

inline void put(std::uint8_t* p, Color c, PenMode mode)
{
    if (mode == PenMode::Copy) {
        p[0] = c.B;
        p[1] = c.G;
        p[2] = c.R;
    } else {
        p[0] = static_cast<std::uint8_t>(~(p[0] ^ c.B));
        p[1] = static_cast<std::uint8_t>(~(p[1] ^ c.G));
        p[2] = static_cast<std::uint8_t>(~(p[2] ^ c.R));
    }
}

struct Span {
    std::int64_t from, to;  // inclusive; empty when from > to
    bool empty() const { return from > to; }
};

Span intersect(Span a, Span b) { return {std::max(a.from, b.from), std::min(a.to, b.to)}; }

// The pixels of row y inside the ellipse inscribed in [left, right) x [top, bottom): those
// whose centres (x + 0.5, y + 0.5) satisfy (dx / a)^2 + (dy / b)^2 <= 1.
struct EllipseRows {
    std::int64_t left, top, right, bottom;

    Span row(std::int64_t y) const
    {
        if (y < top || y >= bottom)
            return {1, 0};
        const long double a = (right - left) / 2.0L, b = (bottom - top) / 2.0L;
        const long double cx = (left + right) / 2.0L, cy = (top + bottom) / 2.0L;
        const long double dy = (y + 0.5L - cy) / b;
        const long double t = 1.0L - dy * dy;
        if (t < 0)
            return {1, 0};
        const long double half = a * std::sqrt(t);
        Span s{static_cast<std::int64_t>(std::ceil(cx - half - 0.5L)),
               static_cast<std::int64_t>(std::floor(cx + half - 0.5L))};
        return intersect(s, {left, right - 1});
    }
};

}  // namespace

void Canvas::plot(int x, int y, Color c)
{
    if (target_->contains(x, y))
        put(target_->row(y) + 3 * static_cast<std::size_t>(x), c, pen.mode);
}

void Canvas::fillSpan(int y, int xFrom, int xTo, Color c)
{
    if (y < 0 || y >= target_->height())
        return;
    xFrom = std::max(xFrom, 0);
    xTo = std::min(xTo, target_->width());
    if (xFrom >= xTo)
        return;
    std::uint8_t* p = target_->row(y) + 3 * static_cast<std::size_t>(xFrom);
    for (int x = xFrom; x < xTo; ++x, p += 3)
        put(p, c, pen.mode);
}

void Canvas::lineTo(int x, int y)
{
    const PixelPoint from = position_, to{x, y};
    position_ = to;
    if (clampedWidth(pen.width) > 1) {
        wideLine(from, to);
        return;
    }
    const ClipBox clip{0, 0, target_->width() - 1, target_->height() - 1};
    const Color c = pen.color;
    Bitmap& bitmap = *target_;
    if (pen.mode == PenMode::Copy)
        forEachLinePixel(from, to, clip,
                         [&](int px, int py) { put(bitmap.row(py) + 3 * std::size_t(px), c, PenMode::Copy); });
    else
        forEachLinePixel(from, to, clip,
                         [&](int px, int py) { put(bitmap.row(py) + 3 * std::size_t(px), c, PenMode::NotXor); });
}

// The union of the squares is collected per row first, so that each pixel is drawn once
// and the not-xor mode stays reversible. Along a line the squares of one row form one
// run, since the centres move by at most one pixel per step.
void Canvas::wideLine(PixelPoint from, PixelPoint to)
{
    const Stamp stamp = stampOf(clampedWidth(pen.width));
    const int height = target_->height(), width = target_->width();
    if (height == 0 || width == 0)
        return;
    std::vector<Span> rows(static_cast<std::size_t>(height), Span{1, 0});
    const ClipBox centres{-stamp.above, -stamp.above, std::int64_t(width) - 1 + stamp.below,
                          std::int64_t(height) - 1 + stamp.below};
    forEachLinePixel(from, to, centres, [&](int px, int py) {
        for (int y = std::max(py - stamp.below, 0); y <= std::min(py + stamp.above, height - 1); ++y) {
            Span& s = rows[static_cast<std::size_t>(y)];
            if (s.empty())
                s = {px - stamp.below, px + stamp.above};
            else
                s = {std::min<std::int64_t>(s.from, px - stamp.below), std::max<std::int64_t>(s.to, px + stamp.above)};
        }
    });
    for (int y = 0; y < height; ++y) {
        const Span s = rows[static_cast<std::size_t>(y)];
        if (!s.empty())
            fillSpan(y, static_cast<int>(s.from), static_cast<int>(s.to + 1), pen.color);
    }
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    const std::int64_t left = std::min(x1, x2), right = std::max(x1, x2);
    const std::int64_t top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom)
        return;
    // The pen's width lies inside the rectangle's [left, right) x [top, bottom).
    const std::int64_t w = clampedWidth(pen.width);
    const std::int64_t yFrom = std::max<std::int64_t>(top, 0), yTo = std::min<std::int64_t>(bottom, target_->height());
    const auto clampX = [&](std::int64_t x) {
        return static_cast<int>(std::clamp<std::int64_t>(x, 0, target_->width()));
    };
    for (std::int64_t y = yFrom; y < yTo; ++y) {
        const int row = static_cast<int>(y);
        if (y < top + w || y >= bottom - w) {
            fillSpan(row, clampX(left), clampX(right), pen.color);
            continue;
        }
        const std::int64_t innerLeft = std::min(left + w, right), innerRight = std::max(right - w, innerLeft);
        fillSpan(row, clampX(left), clampX(innerLeft), pen.color);
        if (brush.style == BrushStyle::Solid)
            fillSpan(row, clampX(innerLeft), clampX(innerRight), brush.color);
        fillSpan(row, clampX(innerRight), clampX(right), pen.color);
    }
}

// Outline of a pen of width w: the pixels of the ellipse that lie within w pixels (along
// a row or a column) of a pixel outside it. The rest is the inside, painted with the brush.
void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    const EllipseRows shape{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (shape.left == shape.right || shape.top == shape.bottom)
        return;
    const std::int64_t w = clampedWidth(pen.width);
    const std::int64_t yFrom = std::max<std::int64_t>(shape.top, 0),
                       yTo = std::min<std::int64_t>(shape.bottom, target_->height());
    const auto clampX = [&](std::int64_t x) {
        return static_cast<int>(std::clamp<std::int64_t>(x, 0, target_->width()));
    };
    for (std::int64_t y = yFrom; y < yTo; ++y) {
        const Span outer = shape.row(y);
        if (outer.empty())
            continue;
        Span inner{outer.from + w, outer.to - w};
        for (std::int64_t k = 1; k <= w && !inner.empty(); ++k)
            inner = intersect(intersect(inner, shape.row(y - k)), shape.row(y + k));
        const int row = static_cast<int>(y);
        if (inner.empty()) {
            fillSpan(row, clampX(outer.from), clampX(outer.to + 1), pen.color);
            continue;
        }
        fillSpan(row, clampX(outer.from), clampX(inner.from), pen.color);
        if (brush.style == BrushStyle::Solid)
            fillSpan(row, clampX(inner.from), clampX(inner.to + 1), brush.color);
        fillSpan(row, clampX(inner.to + 1), clampX(outer.to + 1), pen.color);
    }
}

// Scanline fill with a visited mark per pixel: a brush colour that is not the border
// colour would otherwise be filled again and again.
void Canvas::floodFill(int x, int y, Color border)
{
    Bitmap& bitmap = *target_;
    if (!bitmap.contains(x, y) || bitmap.pixel(x, y) == border)
        return;
    const int width = bitmap.width(), height = bitmap.height();
    std::vector<std::uint8_t> visited(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const auto index = [&](int px, int py) {
        return static_cast<std::size_t>(py) * static_cast<std::size_t>(width) + static_cast<std::size_t>(px);
    };
    const auto fillable = [&](int px, int py) { return !visited[index(px, py)] && bitmap.pixel(px, py) != border; };
    std::vector<PixelPoint> seeds{{x, y}};
    while (!seeds.empty()) {
        const PixelPoint seed = seeds.back();
        seeds.pop_back();
        if (!fillable(seed.px, seed.py))
            continue;
        int left = seed.px, right = seed.px;
        while (left > 0 && fillable(left - 1, seed.py))
            --left;
        while (right < width - 1 && fillable(right + 1, seed.py))
            ++right;
        for (int px = left; px <= right; ++px) {
            visited[index(px, seed.py)] = 1;
            bitmap.setPixel(px, seed.py, brush.color);
        }
        for (const int py : {seed.py - 1, seed.py + 1}) {
            if (py < 0 || py >= height)
                continue;
            for (int px = left; px <= right; ++px)
                if (fillable(px, py) && (px == left || !fillable(px - 1, py)))
                    seeds.push_back({px, py});
        }
    }
}

void Canvas::setPixel(int x, int y, Color c)
{
    if (target_->contains(x, y))
        target_->setPixel(x, y, c);
}

Color Canvas::pixel(int x, int y) const { return target_->contains(x, y) ? target_->pixel(x, y) : White; }

void Canvas::textOut(int x, int y, const std::string& text)
{
    if (!textRenderer_ || text.empty())
        return;
    TextStyle style;
    style.fontHeight = font.height;
    style.color = font.color;
    if (brush.style == BrushStyle::Solid)
        style.background = brush.color;
    style.family = font.family;
    style.italic = font.italic;
    textRenderer_->drawText(*target_, x, y, text, style);
}
