#pragma once

#include "plane/Bitmap.h"

#include <optional>
#include <string>

// How the Canvas writes text. plane/ has no fonts of its own: ui/ implements this with
// QPainter on a QImage over the Bitmap's rows; tests implement it to record labels.
struct TextStyle {
    int fontHeight = 8;                 // in pixels; the canvas's font height
    Color color = Black;                // the canvas's font colour
    std::optional<Color> background;    // the brush: the text's box is painted with it
    std::string family;                 // empty: the suite's default face
    bool italic = false;
};

class TextRenderer {
public:
    virtual ~TextRenderer() = default;
    // Writes UTF-8 `text` with its top left corner at pixel (x, y), clipped to the bitmap.
    virtual void drawText(Bitmap& target, int x, int y, const std::string& text, const TextStyle& style) = 0;
};
