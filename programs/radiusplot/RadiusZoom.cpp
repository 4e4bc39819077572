// The window of radiusplot under the mouse: its four window fields, read as plain decimal
// numbers in the locale, and "Kresli" drawn again.
#include "RadiusplotPanel.h"

#include "common/FieldReaders.h"
#include "ui/Fields.h"

void TControl_Panel::setUpWorldZoom()
{
    ZoomableProgram program;
    program.window = {EditX1, EditX2, EditY1, EditY2};
    program.separator = localeSeparator();
    program.read = [](const std::string& text) { return parseDouble(text, localeSeparator()); };
    program.stop = [] {};
    program.run = [this](int) { Radius_Plot(); };
    zoom = std::make_unique<WorldZoom>(*Draw2D, plane(), *this, std::move(program));
}
