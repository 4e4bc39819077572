#pragma once

#include "plane/Bitmap.h"
#include "plane/TextRenderer.h"

#include <string>
#include <vector>

// Records what the canvas writes instead of drawing it.
struct RecordedText {
    int x, y;
    std::string text;
    TextStyle style;
};

class RecordingTextRenderer : public TextRenderer {
public:
    void drawText(Bitmap&, int x, int y, const std::string& text, const TextStyle& style) override
    {
        texts.push_back({x, y, text, style});
    }
    std::vector<RecordedText> texts;
};

// The texts recorded so far, in the order they were written.
inline std::vector<std::string> textsOf(const RecordingTextRenderer& recorder)
{
    std::vector<std::string> texts;
    for (const RecordedText& t : recorder.texts)
        texts.push_back(t.text);
    return texts;
}
