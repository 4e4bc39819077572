#pragma once

#include "plane/TextRenderer.h"

#include <string>

// The canvas's text as the plane window writes it: DejaVu over the bitmap's own rows,
// without smoothing (every pixel is the text's colour, its box's or untouched). The font
// height means what the desktop's font height means: positive, the height of the text cell
// in pixels; negative, the characters' height (the em) in pixels.
void drawBitmapText(Bitmap& target, int x, int y, const std::string& text, const TextStyle& style);
