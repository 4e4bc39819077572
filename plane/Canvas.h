#pragma once

#include "plane/Bitmap.h"
#include "plane/Color.h"
#include "plane/TextRenderer.h"
#include "plane/WorldPoint.h"

#include <string>

// How the pen and the brush combine with what a pixel holds.
enum class PenMode {
    Copy,    // the pixel takes the colour
    NotXor,  // each channel d becomes ~(d ^ c): drawing the same thing twice restores it
};

enum class BrushStyle { Solid, Clear };

struct Pen {
    Color color = Black;
    int width = 1;  // 1 to 4 pixels; other values are taken as the nearest of them
    PenMode mode = PenMode::Copy;
};

struct Brush {
    Color color = White;
    BrushStyle style = BrushStyle::Solid;  // Clear: shapes keep their inside, text its background
};

struct Font {
    int height = 13;  // pixels of the text cell; the desktop default font of 8 points
    Color color = Black;
    std::string family;  // empty: the suite's default face
    bool italic = false;
};

// Our own rasteriser on a Bitmap (no platform drawing), with the conventions the
// programs' pictures depend on:
// - a line from the pen position to (x, y) omits its last pixel, so joined lines set
//   each joint once and a line whose ends fall on one pixel sets nothing;
// - a rectangle covers columns x1..x2-1 and rows y1..y2-1: its right and bottom edge
//   are excluded;
// - every shape touches only pixels inside the bitmap, whatever its coordinates.
// The pen mode applies to everything drawn with the pen or the brush (lines, outlines,
// insides); flood fill, set pixel and text always copy.
class Canvas {
public:
    explicit Canvas(Bitmap& target) : target_(&target) {}

    Pen pen;
    Brush brush;
    Font font;

    Bitmap& target() { return *target_; }
    const Bitmap& target() const { return *target_; }

    // Text goes through this; null (the default) skips text.
    void setTextRenderer(TextRenderer* renderer) { textRenderer_ = renderer; }
    TextRenderer* textRenderer() const { return textRenderer_; }

    void moveTo(int x, int y) { position_ = {x, y}; }
    PixelPoint penPosition() const { return position_; }
    // Draws from the pen position to (x, y) without (x, y) itself; the pen ends at (x, y).
    void lineTo(int x, int y);

    // Outline with the pen, inside with the brush; right and bottom edge excluded. The
    // corners may come in any order.
    void rectangle(int x1, int y1, int x2, int y2);
    // The ellipse inscribed in the rectangle's box (right and bottom edge excluded):
    // outline with the pen, inside with the brush.
    void ellipse(int x1, int y1, int x2, int y2);
    // Paints with the brush colour every pixel 4-connected to (x, y) whose colour is not
    // `border`. Nothing happens when (x, y) lies outside or has the border colour.
    void floodFill(int x, int y, Color border);

    // Sets one pixel (copy mode); outside the bitmap nothing happens.
    void setPixel(int x, int y, Color c);
    // The pixel's colour, or white outside the bitmap.
    Color pixel(int x, int y) const;

    // Writes UTF-8 text with its top left corner at (x, y) in the font, on the brush as
    // background (none with a clear brush), through the text renderer.
    void textOut(int x, int y, const std::string& text);

private:
    void plot(int x, int y, Color c);
    void fillSpan(int y, int xFrom, int xTo, Color c);  // [xFrom, xTo), clipped
    void wideLine(PixelPoint from, PixelPoint to);

    Bitmap* target_;
    TextRenderer* textRenderer_ = nullptr;
    PixelPoint position_;
};
