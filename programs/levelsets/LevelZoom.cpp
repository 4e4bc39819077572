// The window of levelsets and zeroset under the mouse: the four window fields, read as
// the drawing reads them (through a six-byte real, so exact texts are binary fractions
// such as 0.125), and "Draw" drawn again.
#include "programs/levelsets/LevelPanel.h"

#include "common/Fault.h"

void LevelPanel::setUpWorldZoom()
{
    ZoomableProgram program;
    program.window = {EditX1, EditX2, EditY1, EditY2};
    program.separator = '.';
    program.read = [](const std::string& text) -> std::optional<double> {
        try {
            return readWindowNumber(text);
        } catch (const Fault&) {
            return std::nullopt;
        }
    };
    program.stop = [this] { SetStop(); };
    program.stopRequested = [this] { return StopRequested; };
    program.run = [this](int) { Construction(); };
    zoom = std::make_unique<WorldZoom>(*Draw2D, plane(), *this, std::move(program));
}
