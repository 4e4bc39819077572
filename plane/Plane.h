#pragma once

#include "plane/Bitmap.h"
#include "plane/Canvas.h"
#include "plane/Color.h"
#include "plane/Matrix3.h"
#include "plane/PlaneProfile.h"
#include "plane/PlaneView.h"
#include "plane/TextRenderer.h"
#include "plane/VariableBlock.h"
#include "plane/WorldPoint.h"
#include "plane/expression/Expression.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

enum class PlaneImage { Image1, Image2 };

// The plotting plane (TDraw2D): the drawing surface and, at the same time, the working
// record that a program shares with the expression engine. Fields and operations keep
// their names from the plane's description, so programs read like it:
//   plane.X1 = -9; ... plane.SetWindow(plane.X1, plane.X2, plane.Y1, plane.Y2);
//   plane.P[1] = {x, y}; plane.DrawSegment(plane.P[1], plane.P[2], plane.Red, plane.Green, plane.Blue);
// PlaneBase holds everything whose width does not depend on the program; Plane (64-bit)
// and Plane32 (seriescheck) add the window X1..Y2 and the variable block X, Y, HX ... N.
// ui/ works with PlaneBase& so that it serves both.
//
// Pixel size: W and H are Image1's bitmap size. Every operation keeps inside the bitmap
// whatever coordinates it gets: a world coordinate whose pixel value does not fit a 32-bit
// integer throws Fault "Invalid floating point operation", as the processor would.
class PlaneBase {
public:
    explicit PlaneBase(const PlaneProfile& profile);
    virtual ~PlaneBase() = default;
    PlaneBase(const PlaneBase&) = delete;
    PlaneBase& operator=(const PlaneBase&) = delete;

    const PlaneProfile& profile() const { return profile_; }

    // --- Fields -----------------------------------------------------------------------
    double ScaleX = 0, ScaleY = 0;    // pixels per world unit; written by SetWindow only
    double OffsetX = 0, OffsetY = 0;  // pixel column of x = 0, pixel row of y = 0
    std::array<WorldPoint, 9> P{};    // scratch points P[1] .. P[8]; P[0] is unused
    std::uint8_t Red = 0, Green = 0, Blue = 0;  // the program's drawing colour
    PointArray Points1, Points2;      // profile().pointCount points each
    Matrix3 M;
    PostfixProgram Program{};
    std::string ErrorText;
    // peanopuzzle: the program sets it and waits; any key in the plane window clears it.
    bool KeyAwaited = false;
    // radiusplot's framed ClearPlane outlines in this colour: the program keeps it equal
    // to the colour held by its colour dialog.
    Color FrameColor = Black;

    // --- Surface ----------------------------------------------------------------------
    Bitmap& Image1() { return images_[0]; }
    const Bitmap& Image1() const { return images_[0]; }
    Bitmap& Image2() { return images_[1]; }  // 0 x 0 in one-layer planes
    const Bitmap& Image2() const { return images_[1]; }
    Bitmap& Image(PlaneImage image) { return images_[image == PlaneImage::Image1 ? 0 : 1]; }
    const Bitmap& Image(PlaneImage image) const { return images_[image == PlaneImage::Image1 ? 0 : 1]; }
    int Width() const { return images_[0].width(); }
    int Height() const { return images_[0].height(); }
    // The canvas of Image1: pen (colour, width, mode), brush, font, moveTo/lineTo, ...
    Canvas& canvas() { return canvas_; }

    // --- Window -----------------------------------------------------------------------
    void setView(PlaneView* view) { view_ = view; }
    PlaneView* view() const { return view_; }
    void setTextRenderer(TextRenderer* renderer) { canvas_.setTextRenderer(renderer); }
    // Forwarders to the view; without a view they do nothing.
    void Show();
    void Hide();
    void Repaint();
    void setImage2Visible(bool visible);
    // Any key pressed in the plane window.
    void FormKeyDown() { KeyAwaited = false; }

    // --- Mapping ----------------------------------------------------------------------
    // x1..x2 spans the image's width, y1..y2 its height (y grows upward). x2 = x1 or
    // y2 = y1 throws "Floating point division by zero". Does not store X1..Y2.
    void SetWindow(double x1, double x2, double y1, double y2);
    // Nearest integer, ties to even (peanopuzzle: toward zero); x1 maps to column 0,
    // x2 to column W, one past the last.
    std::int32_t WorldToPixelX(double x) const;
    std::int32_t WorldToPixelY(double y) const;

    // --- Size and whole-image operations ------------------------------------------------
    // Sizes Image1's bitmap (and the view's panel and image) and shows the window. The
    // part of the old picture that still fits is kept, the rest is white.
    void SetPlaneSize(int width, int height);
    void SetPlaneSize(PlaneImage image, int width, int height);  // two-layer planes
    // Pen and brush become the colour (and stay so) and a rectangle covers the image
    // in the pen mode. With ClearForm::Framed the pen is FrameColor and the rectangle
    // runs to (W-1, H-1), so the last column and row keep what they had.
    void ClearPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B);
    // Writes the colour into every pixel row by row (no canvas); repaints afterwards when
    // the profile says so.
    void FillPlane(std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void FillPlane(PlaneImage image, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    // Canvas form: outside the bitmap nothing happens.
    void PutPixel(std::int32_t px, std::int32_t py, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    // Row form (levelsets, zeroset): writes into Image1's rows; outside nothing happens.
    void PutPixel(PixelPoint p, std::uint8_t R, std::uint8_t G, std::uint8_t B);

    // --- Lines ------------------------------------------------------------------------
    // A pen line (current width and mode) between the pixels of P1 and P2, without the
    // last pixel.
    void DrawSegment(const WorldPoint& P1, const WorldPoint& P2, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DrawHorizontalLine(double x1, double x2, double y, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DrawVerticalLine(double y1, double y2, double x, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    // An integer line written into the rows, both ends included; nothing when an end lies
    // outside the image.
    void DrawPixelLine(PixelPoint from, PixelPoint to, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    // Joins Pts[0] .. Pts[Count-1] in the profile's form (pen lines, or pixel lines with
    // pairs that have an end outside skipped). Count is cut to the array's size.
    void DrawPolyline(const PointArray& Pts, int Count, std::uint8_t R, std::uint8_t G, std::uint8_t B);

    // --- Shapes -----------------------------------------------------------------------
    // Filled whole or not at all: edges are marked in (254, 254, 254), then each row is
    // filled from its first to its last marker. That colour is reserved for this.
    void FillTriangle(const WorldPoint& P1, const WorldPoint& P2, const WorldPoint& P3, std::uint8_t R, std::uint8_t G,
                      std::uint8_t B);
    // The canvas ellipse in the box of Centre +- Radius: outline in the colour, inside
    // in the canvas's current brush (which this does not set).
    void DrawCircle(const WorldPoint& Centre, double Radius, std::uint8_t R, std::uint8_t G, std::uint8_t B);

    // --- Matrices (see Matrix3.h) --------------------------------------------------------
    static WorldPoint TransformPoint(const WorldPoint& P, const Matrix3& M) { return ::TransformPoint(P, M); }
    static Matrix3 TranslationMatrix(const WorldPoint& D) { return ::TranslationMatrix(D); }
    static Matrix3 RotationMatrix(double angle) { return ::RotationMatrix(angle); }
    static Matrix3 ScalingMatrix(double s) { return ::ScalingMatrix(s); }
    static Matrix3 MultiplyMatrix(const Matrix3& A, const Matrix3& B) { return ::MultiplyMatrix(A, B); }
    static Matrix3 RotationAboutPoint(const WorldPoint& Q, double angle) { return ::RotationAboutPoint(Q, angle); }
    static Matrix3 RollingMatrix(const WorldPoint& A, const WorldPoint& B, double R, double r, double s, RollSide side)
    {
        return ::RollingMatrix(A, B, R, r, s, side);
    }

    // --- Axes (Axes.cpp) ------------------------------------------------------------------
    // A horizontal axis at height y0 from x1 to x2 with ticks at the multiples of a power
    // of ten, labels, the exponent "*10" k and (AxisEnd::Arrow) an arrowhead; curveplot's
    // profile adds grey grid lines across the window held in X1..Y2. Needs x1 < x2.
    void DrawAxisX(double x1, double x2, double y0, std::uint8_t R, std::uint8_t G, std::uint8_t B);
    void DrawAxisY(double y1, double y2, double x0, std::uint8_t R, std::uint8_t G, std::uint8_t B);

    // --- Files ----------------------------------------------------------------------------
    // Image1 as a 24-bit BMP file; failures throw Fault (FaultKind::Input) naming the file.
    void saveImage(const std::string& fileName) const;
    // Replaces Image1 by a picture that saveImage wrote; a file that is not such a
    // picture, or has another size than Image1, throws and changes nothing.
    void loadImage(const std::string& fileName);

protected:
    // The world window X1, X2, Y1, Y2 as the program keeps it (read by the grid lines).
    struct StoredWindow {
        double x1, x2, y1, y2;
    };
    virtual StoredWindow storedWindow() const = 0;

private:
    std::int32_t toPixel(long double value) const;
    void drawAxisGridX(long double m, long long i);
    void drawAxisGridY(long double m, long long i);

    PlaneProfile profile_;
    std::array<Bitmap, 2> images_;
    Canvas canvas_;
    PlaneView* view_ = nullptr;
};

template <typename Real>
class PlaneOf : public PlaneBase, public VariableBlockOf<Real> {
public:
    explicit PlaneOf(const PlaneProfile& profile) : PlaneBase(profile) {}

    Real X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;  // the world window as the program keeps it

    VariableBlockOf<Real>& variables() { return *this; }
    const VariableBlockOf<Real>& variables() const { return *this; }

    // The engine with the plane's own variables and the profile's formula language.
    void CompileExpression(std::string_view text, std::string& error, PostfixProgram& program) const
    {
        ::CompileExpression(text, error, program, profile().language);
    }
    // In Plane32 the result is stored as a 32-bit real ("Floating point overflow" when it
    // does not fit).
    Real EvaluateExpression(const PostfixProgram& program, std::string& error) const
    {
        return narrow(::EvaluateExpression(program, error, variables()));
    }
    Real EvaluateText(std::string_view text, std::string& error) const
    {
        if constexpr (std::is_same_v<Real, double>)
            return ::EvaluateText(text, error, variables(), profile().language);
        else
            return narrow(::EvaluateText(text, error, widened(), profile().language));
    }

protected:
    StoredWindow storedWindow() const override { return {double(X1), double(X2), double(Y1), double(Y2)}; }

private:
    static Real narrow(double value);
    VariableBlock widened() const;
};

using Plane = PlaneOf<double>;
using Plane32 = PlaneOf<float>;

extern template class PlaneOf<double>;
extern template class PlaneOf<float>;
