// The window of familyplot under the mouse: its four window fields, read as plain decimal
// numbers (the locale's separator or the point), and "Draw" drawn again from the picture
// of start-up, where the first drawing is the green one with the axes.
#include "FamilyplotPanel.h"

#include "common/FieldReaders.h"
#include "ui/Fields.h"

void TControl_Panel::setUpWorldZoom()
{
    ZoomableProgram program;
    program.window = {EditX1, EditX2, EditY1, EditY2};
    program.separator = localeSeparator();
    program.read = [](const std::string& text) {
        const std::optional<double> value = parseDouble(text, localeSeparator());
        return value ? value : parseDouble(text, '.');
    };
    program.stop = [] {};
    program.clear = [this] { FirstDraw = true; };
    program.run = [this](int) { Explicit_Curve(); };
    zoom = std::make_unique<WorldZoom>(*Draw2D, plane(), *this, std::move(program));
}
