#pragma once

#include "plane/Color.h"
#include "plane/GridBands.h"
#include "plane/Plane.h"
#include "programs/levelsets/LevelCurves.h"

#include <functional>
#include <string>
#include <string_view>

// The steps that levelsets and zeroset share, on the two-layer plane and without a window:
// all drawing goes into Image1, Image2 keeps a copy.

inline constexpr Color AxisColor{200, 0, 0};        // axes and scales of the zero level
inline constexpr Color SecondScaleColor{255, 50, 50};  // the scales of the pass of all levels
inline constexpr Color ZeroLineColor{0, 70, 0};
inline constexpr Color LevelColor{80, 80, 255};

// The four window fields as typed. Each is a plain decimal number with the point as its
// separator, passed through a SixByteReal (40-bit significand) on its way into the plane.
struct WindowTexts {
    std::string x1, x2, y1, y2;
};

// One window field: throws "'%s' is not a valid floating point value" for a text that is
// not a plain decimal number, "Floating point overflow" beyond the six-byte range.
double readWindowNumber(std::string_view text);

// Reading the panel: X1, X2, Y1, Y2 of the plane. Nothing is written unless all four read.
void readWindow(Plane& plane, const WindowTexts& texts);

// HX and HY: the width and height of one pixel in world units.
void setPixelSteps(Plane& plane);

// Called after each row of samples; false ends the classification there.
using RowCheck = std::function<bool()>;

// Fills the grid from the values of f at the pixels, Y from Y2 down by HY per row and X
// from X1 up by HX per column, both by repeated addition in the plane's fields. A sample
// whose evaluation reports an error gets NoBandClass. Answers false when `afterRow` ended
// it early. The rows are shared out among `threads` threads; the grid, the plane's X and Y
// and the fault thrown are those of the walk of one thread, and `afterRow` runs on the
// calling thread after each row in order, with X and Y as that walk leaves them there.
bool ClassifyGrid(Plane& plane, const PostfixProgram& program, BandRule rule, BandGrid& grid,
                  const RowCheck& afterRow = {}, int threads = gridThreads());

// Marks the border pixels into Image1 in one colour (the zero level), in bands of rows on
// `threads` threads; the picture is that of one.
void MarkEdges(Plane& plane, const BandGrid& grid, Color color, int threads = gridThreads());

// Marks the border pixels of all levels: dark green where Image2 holds the zero line
// (its green component is 70), light blue elsewhere. Threads as for MarkEdges.
void markLevels(Plane& plane, const BandGrid& grid, int threads = gridThreads());

// The axes through the origin with their scales, in the colour (first pass, zeroset).
void drawAxesAndScales(Plane& plane, Color color);
// Only the scales, drawn over the first pass's axes (second pass of levelsets).
void drawScales(Plane& plane, Color color);

// Image1's pixels into Image2, in bands of rows on `threads` threads.
void CopyLayer(Plane& plane, int threads = gridThreads());

// The pass of the zero level: the grid by the zero rule, the axes, the marks in the
// zero-line colour, all of Image1 copied into Image2, which is repainted. False when
// `afterRow` ended it before anything was drawn.
bool drawZeroLevel(Plane& plane, const PostfixProgram& program, BandGrid& grid, const RowCheck& afterRow = {});

// The pass of all levels, after drawZeroLevel: the grid by the band rule, the scales over
// the axes, Image2 hidden, every level marked into Image1, which is repainted. False when
// `afterRow` ended it before anything was drawn.
bool drawAllLevels(Plane& plane, const PostfixProgram& program, BandGrid& grid, const RowCheck& afterRow = {});
