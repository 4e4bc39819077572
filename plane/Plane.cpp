/*
 * Turns world coordinates into pixels and draws them on Image1. SetWindow stores a scale and an
 * offset, the WorldToPixel functions apply them, and toPixel rounds and range-checks the result;
 * drawing then goes either through the canvas with its pen and brush or straight into the bitmap's
 * rows. SetWindow has to run before drawing in world coordinates, since scale and offset start at
 * 0 and would send every finite point to pixel (0, 0). Operations that resize or replace a bitmap
 * also inform the view, if one is attached.
 */
#include "plane/Plane.h"

#include "common/Fault.h"
#include "plane/BmpFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

static_assert(std::numeric_limits<long double>::digits == 64,
              "the plane's arithmetic needs the 80-bit extended format");

namespace {

constexpr Color Marker{254, 254, 254};  // FillTriangle's edge colour
constexpr int MaximumSide = 16384;      // a larger plane is a programming error, not a picture

inline void writePixel(std::uint8_t* row, int x, Color c)
{
    // A pixel takes three bytes, blue first. x is not checked here, so callers must keep it inside
    // the row.
    std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
    p[0] = c.B;
    p[1] = c.G;
    p[2] = c.R;
}

inline bool isMarker(const std::uint8_t* row, int x)
{
    const std::uint8_t* p = row + 3 * static_cast<std::size_t>(x);
    // These numbers repeat Marker and must change with it; otherwise FillTriangle would not find
    // its own edges and would leave them standing unfilled.
    return p[0] == 254 && p[1] == 254 && p[2] == 254;
}

// DrawPixelLine's Bresenham line, both ends included; the caller keeps both ends inside.
// The ends are ordered so that x grows; a decision value of 0 never moves the minor
// coordinate.
void pixelLine(Bitmap& bitmap, PixelPoint a, PixelPoint b, Color c)
{
    if (b.px < a.px)
        std::swap(a, b);
    const int dx = b.px - a.px, dy = b.py - a.py, ady = std::abs(dy);
    const int yStep = dy < 0 ? -1 : 1;
    int x = a.px, y = a.py;
    std::uint8_t* row = bitmap.row(y);
    writePixel(row, x, c);
    if (ady <= dx) {  // shallow, horizontal or diagonal: one pixel per column
        // From (0, 0) to (4, 2), d starts at 0 and alternates between 4 and 0, so y steps at x = 2
        // and x = 4: the pixels are (0,0), (1,0), (2,1), (3,1), (4,2).
        int d = 2 * ady - dx;
        while (x != b.px) {
            ++x;
            if (d > 0) {
                y += yStep;
                row = bitmap.row(y);
                d += 2 * (ady - dx);
            } else {
                d += 2 * ady;
            }
            writePixel(row, x, c);
        }
        return;
    }
    // For a vertical line dx is 0, so d stays at -ady and x never moves. The row pointer is
    // fetched anew for each pixel because every step changes the row.
    int d = 2 * dx - ady;  // steep or vertical: one pixel per row
    while (y != b.py) {
        y += yStep;
        if (d > 0) {
            ++x;
            d += 2 * (dx - ady);
        } else {
            d += 2 * dx;
        }
        writePixel(bitmap.row(y), x, c);
    }
}

// Limits a side to 0 .. MaximumSide: -5 becomes 0, 16384 passes and 16385 is refused with a
// message. Callers use it on both sides before they touch a bitmap.
int checkedSide(int side)
{
    if (side > MaximumSide)
        Fault::input(Message{"Plane",
                             SUITE_TRANSLATE_NOOP("Plane", "The plane cannot be larger than %1 pixels on a side."),
                             {Message::literal(std::to_string(MaximumSide))}});
    return std::max(side, 0);
}

// Rounds in the current mode (nearest, ties to even). On x87 one fistp does it; the
// library's llrintl is a call, and a plain cast switches the control word every time.
inline long long roundedToInteger(long double value)
{
#if defined(__x86_64__) || defined(__i386__)
    long long whole;
    // fistp pops the value off the x87 stack, which the "st" clobber tells the compiler. The value
    // must fit 64 bits; toPixel ensures that beforehand.
    asm("fistpll %0" : "=m"(whole) : "t"(value) : "st");
    return whole;
#else
    return std::llrint(value);
#endif
}

}  // namespace

// canvas_ is built on images_[0], so images_ must stay declared before canvas_ in the class. The
// bitmaps get their size from the profile's image size, not from its panel or outer size.
PlaneBase::PlaneBase(const PlaneProfile& profile) : profile_(profile), canvas_(images_[0])
{
    const PlaneWindowDesign& design = profile_.window;
    images_[0].resize(checkedSide(design.imageWidth), checkedSide(design.imageHeight), White);
    if (profile_.layers > 1)
        images_[1].resize(images_[0].width(), images_[0].height(), White);
    // At least one point is allocated, even when pointCount is 0 or negative.
    Points1.resize(static_cast<std::size_t>(std::max(profile_.pointCount, 1)));
    Points2.resize(Points1.size());
}

void PlaneBase::Show()
{
    if (view_)
        view_->show();
}

void PlaneBase::Hide()
{
    if (view_)
        view_->hide();
}

void PlaneBase::Repaint()
{
    if (view_)
        view_->repaint();
}

void PlaneBase::setImage2Visible(bool visible)
{
    if (view_)
        view_->setImage2Visible(visible);
}

void PlaneBase::SetWindow(double x1, double x2, double y1, double y2)
{
    const auto scale = [](long double pixels, long double from, long double to) {
        const long double span = to - from;
        if (span == 0)
            Fault::divisionByZero();
        return checkedResult(pixels / span);
    };
    // For an image 500 pixels wide and x from -5 to 5, scaleX is 50 and offsetX is 250, so x = -5
    // gives column 0 and x = 5 gives 500. A reversed window (x1 > x2) gives a negative scale and a
    // mirrored picture.
    const double scaleX = scale(Width(), x1, x2);
    const double scaleY = scale(Height(), y1, y2);
    const double offsetX = checkedResult(-static_cast<long double>(x1) * scaleX);
    const double offsetY = checkedResult(static_cast<long double>(y2) * scaleY);
    // The fields are written only after all four values have been formed, so a fault on the way
    // leaves the previous mapping whole.
    ScaleX = scaleX;
    ScaleY = scaleY;
    OffsetX = offsetX;
    OffsetY = offsetY;
}

// The processor cannot store a NaN or a value beyond 32 bits as an integer: invalid operation.
std::int32_t PlaneBase::toPixel(long double value) const
{
    // The comparison is negated so that a NaN, which compares false with everything, is caught
    // too. The bound of 2^62 keeps the conversion to a 64-bit integer in range; the exact 32-bit
    // test follows on the rounded number.
    if (!(std::fabs(value) < 0x1p62L)) [[unlikely]]
        Fault::invalidOperation();
    // Truncating first leaves a whole number that the rounding step cannot change: 2.7 becomes 2
    // and -2.7 becomes -2. Otherwise ties go to the even neighbour, so 2.5 becomes 2 and 3.5
    // becomes 4.
    const long long whole =
        roundedToInteger(profile_.rounding == PixelRounding::TowardZero ? std::trunc(value) : value);
    if (whole < std::numeric_limits<std::int32_t>::min() || whole > std::numeric_limits<std::int32_t>::max())
        [[unlikely]]
        Fault::invalidOperation();
    return static_cast<std::int32_t>(whole);
}

std::int32_t PlaneBase::WorldToPixelX(double x) const
{
    // The product stays in extended precision until toPixel. Storing it as a double in between
    // would round twice and could shift a point near a tie to the next pixel.
    const long double product = static_cast<long double>(ScaleX) * x;
    return toPixel(product + OffsetX);
}

std::int32_t PlaneBase::WorldToPixelY(double y) const
{
    const long double product = static_cast<long double>(ScaleY) * y;
    // Subtracting turns the axis over: world y grows upward while rows are counted downward.
    return toPixel(OffsetY - product);
}

void PlaneBase::SetPlaneSize(int width, int height) { SetPlaneSize(PlaneImage::Image1, width, height); }

void PlaneBase::SetPlaneSize(PlaneImage image, int width, int height)
{
    // checkedSide runs before the resize, so a side that is too large throws with the old picture
    // intact.
    Image(image).resizeKeeping(checkedSide(width), checkedSide(height), White);
    if (view_) {
        view_->imageResized();
        view_->show();
    }
}

void PlaneBase::ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    const Color c{R, G, B};
    canvas_.brush = {c, BrushStyle::Solid};
    if (profile_.clearForm == ClearForm::Framed) {
        canvas_.pen.color = FrameColor;
        canvas_.rectangle(0, 0, Width() - 1, Height() - 1);
        return;
    }
    canvas_.pen.color = c;
    canvas_.rectangle(0, 0, Width(), Height());
}

void PlaneBase::FillPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B) { FillPlane(PlaneImage::Image1, R, G, B); }

void PlaneBase::FillPlane(PlaneImage image, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    Image(image).fillAll({R, G, B});
    if (profile_.fillRepaint == FillRepaint::Yes)
        Repaint();
}

void PlaneBase::PutPixel(std::int32_t px, std::int32_t py, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    canvas_.setPixel(px, py, {R, G, B});
}

void PlaneBase::PutPixel(PixelPoint p, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    if (images_[0].contains(p.px, p.py))
        images_[0].setPixel(p.px, p.py, {R, G, B});
}

void PlaneBase::DrawSegment(const WorldPoint& P1, const WorldPoint& P2, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    // The pen keeps this colour afterwards. Both ends are converted before the canvas position
    // moves, so a coordinate out of range draws nothing, though the colour has already changed.
    canvas_.pen.color = {R, G, B};
    const int x1 = WorldToPixelX(P1.x), y1 = WorldToPixelY(P1.y);
    const int x2 = WorldToPixelX(P2.x), y2 = WorldToPixelY(P2.y);
    canvas_.moveTo(x1, y1);
    canvas_.lineTo(x2, y2);
}

void PlaneBase::DrawHorizontalLine(double x1, double x2, double y, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    // The w of 0 has no effect, because DrawSegment reads only x and y.
    DrawSegment({x1, y, 0}, {x2, y, 0}, R, G, B);
}

void PlaneBase::DrawVerticalLine(double y1, double y2, double x, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    DrawSegment({x, y1, 0}, {x, y2, 0}, R, G, B);
}

void PlaneBase::DrawPixelLine(PixelPoint from, PixelPoint to, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    Bitmap& bitmap = images_[0];
    // pixelLine does no bounds checks of its own. Two ends inside the image are enough, as every
    // pixel between them lies within the box they span.
    if (!bitmap.contains(from.px, from.py) || !bitmap.contains(to.px, to.py))
        return;
    pixelLine(bitmap, from, to, {R, G, B});
}

void PlaneBase::DrawPolyline(const PointArray& Pts, int Count, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    const int count = static_cast<int>(std::min(static_cast<std::size_t>(std::max(Count, 0)), Pts.size()));
    // A single point passes this test but leaves no mark: the pen form only moves the canvas
    // position, and the row form has no pair to join.
    if (count < 1)
        return;
    const auto pixelOf = [&](const WorldPoint& p) { return PixelPoint{WorldToPixelX(p.x), WorldToPixelY(p.y)}; };
    if (profile_.polylineForm == PolylineForm::Pen) {
        canvas_.pen.color = {R, G, B};
        const PixelPoint start = pixelOf(Pts[0]);
        canvas_.moveTo(start.px, start.py);
        for (int i = 1; i < count; ++i) {
            const PixelPoint next = pixelOf(Pts[static_cast<std::size_t>(i)]);
            canvas_.lineTo(next.px, next.py);
        }
        return;
    }
    PixelPoint previous = pixelOf(Pts[0]);
    for (int i = 1; i < count; ++i) {
        const PixelPoint current = pixelOf(Pts[static_cast<std::size_t>(i)]);
        DrawPixelLine(previous, current, R, G, B);  // skips a pair with an end outside
        // This happens even when the pair was skipped, so the line resumes at the first pair that
        // lies wholly inside.
        previous = current;
    }
}

void PlaneBase::FillTriangle(const WorldPoint& P1, const WorldPoint& P2, const WorldPoint& P3, std::uint8_t R,
                             std::uint8_t G, std::uint8_t B)
{
    const PixelPoint a{WorldToPixelX(P1.x), WorldToPixelY(P1.y)};
    const PixelPoint b{WorldToPixelX(P2.x), WorldToPixelY(P2.y)};
    const PixelPoint c{WorldToPixelX(P3.x), WorldToPixelY(P3.y)};
    const int xmin = std::min({a.px, b.px, c.px}), xmax = std::max({a.px, b.px, c.px});
    const int ymin = std::min({a.py, b.py, c.py}), ymax = std::max({a.py, b.py, c.py});
    Bitmap& bitmap = images_[0];
    // The whole bounding box must lie in the image, since the marking and the row scans below work
    // on raw rows.
    if (xmin < 0 || xmax >= bitmap.width() || ymin < 0 || ymax >= bitmap.height())
        return;
    if (xmin == xmax && ymin == ymax) {
        // Marking and scanning one pixel gives that pixel the colour: the common case of
        // deep Sierpinski levels, done directly.
        bitmap.setPixel(xmin, ymin, {R, G, B});
        return;
    }
    // The three edges touch every row from ymin to ymax. For corners (0,0), (4,0) and (0,4), row 1
    // has markers at columns 0 and 3, so columns 0 to 3 are filled and the markers disappear under
    // the colour.
    pixelLine(bitmap, a, b, Marker);
    pixelLine(bitmap, b, c, Marker);
    pixelLine(bitmap, a, c, Marker);
    const Color colour{R, G, B};
    for (int y = ymin; y <= ymax; ++y) {
        std::uint8_t* row = bitmap.row(y);
        int first = xmin;
        // Nothing else inside the bounding box may hold the marker colour, or the row would be
        // filled out to that pixel as well.
        while (first <= xmax && !isMarker(row, first))
            ++first;
        if (first > xmax)
            continue;
        int last = xmax;
        // This scan needs no lower bound: it stops at first at the latest, which is known to be a
        // marker.
        while (!isMarker(row, last))
            --last;
        for (int x = first; x <= last; ++x)
            writePixel(row, x, colour);
    }
}

void PlaneBase::DrawCircle(const WorldPoint& Centre, double Radius, std::uint8_t R, std::uint8_t G, std::uint8_t B)
{
    canvas_.pen.color = {R, G, B};
    // The box is formed in world units and its corners are mapped separately, so unequal scales
    // give an ellipse: radius 1 with ScaleX = 50 and ScaleY = 100 spans 100 by 200 pixels.
    const double right = checkedResult(static_cast<long double>(Centre.x) + Radius);
    const double top = checkedResult(static_cast<long double>(Centre.y) + Radius);
    const double left = checkedResult(static_cast<long double>(Centre.x) - Radius);
    const double bottom = checkedResult(static_cast<long double>(Centre.y) - Radius);
    const int x1 = WorldToPixelX(right), y1 = WorldToPixelY(top);
    const int x2 = WorldToPixelX(left), y2 = WorldToPixelY(bottom);
    canvas_.ellipse(x1, y1, x2, y2);
}

void PlaneBase::saveImage(const std::string& fileName) const { writeBmp(fileName, images_[0]); }

void PlaneBase::loadImage(const std::string& fileName)
{
    // The file is read into a local bitmap and takes Image1's place only after the size test, so a
    // failure at either step leaves the plane as it was.
    Bitmap loaded;
    readBmp(fileName, loaded);
    if (loaded.width() != Width() || loaded.height() != Height())
        Fault::input(Message{
            "Plane",
            SUITE_TRANSLATE_NOOP("Plane", "Cannot load \"%1\": the picture is %2 x %3 pixels, the plane %4 x %5."),
            {Message::literal(fileName), Message::literal(std::to_string(loaded.width())),
             Message::literal(std::to_string(loaded.height())), Message::literal(std::to_string(Width())),
             Message::literal(std::to_string(Height()))}});
    images_[0] = std::move(loaded);
    if (view_)
        view_->imageResized();  // the rows moved in memory
}

template <typename Real>
Real PlaneOf<Real>::narrow(double value)
{
    if constexpr (std::is_same_v<Real, double>) {
        return value;
    } else {
        // Only a finite value that becomes infinite counts as overflow: 1e39 does as a 32-bit
        // real, while an infinity or a NaN that was already there passes through.
        const Real stored = static_cast<Real>(value);
        if (std::isinf(stored) && !std::isinf(value))
            Fault::overflow();
        return stored;
    }
}

template <typename Real>
VariableBlock PlaneOf<Real>::widened() const
{
    // The text evaluator is given a 64-bit block, so Plane32 copies its variables one by one. A
    // variable added to the block must be added here too, or formulas evaluated from text would
    // not see its value.
    const VariableBlockOf<Real>& v = *this;
    VariableBlock w;
    w.X = v.X, w.Y = v.Y, w.HX = v.HX, w.HY = v.HY;
    w.T = v.T, w.T1 = v.T1, w.T2 = v.T2, w.HT = v.HT;
    w.R = v.R, w.R1 = v.R1, w.R2 = v.R2, w.HR = v.HR;
    w.S = v.S, w.S1 = v.S1, w.S2 = v.S2, w.HS = v.HS;
    w.Z = v.Z, w.Z1 = v.Z1, w.Z2 = v.Z2, w.HZ = v.HZ;
    w.K = v.K, w.K1 = v.K1, w.K2 = v.K2, w.HK = v.HK;
    w.W = v.W, w.W1 = v.W1, w.W2 = v.W2, w.HW = v.HW;
    w.N = v.N;
    return w;
}

// narrow and widened are defined only in this source, and the header declares both instantiations
// extern. Another real type needs a line in both places, or it will not link.
template class PlaneOf<double>;
template class PlaneOf<float>;
