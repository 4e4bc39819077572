// The window of the curve plotter under the mouse: which fields are its window, how they
// are read, and how its commands are drawn again.
#include "CurveplotPanel.h"

#include <QLineEdit>

void TControl_Panel::setUpWorldZoom()
{
    ZoomableProgram program;
    program.window = {EditX1, EditX2, EditY1, EditY2};
    program.separator = '.';
    // The window fields are formulas, read as every command reads them.
    program.read = [this](const std::string& text) -> std::optional<double> {
        std::string error;
        const double value = plane->EvaluateText(text, error);
        if (!error.empty())
            return std::nullopt;
        return value;
    };
    program.accepts = [this](const WorldWindow& window) { return acceptsWindow(window); };
    program.stop = [this] { Button5Click(); };
    program.stopRequested = [this] { return StopRequested; };
    program.clear = [this] { Clear(); };
    program.run = [this](int command) { runCommand(command); };
    zoom = std::make_unique<WorldZoom>(*Draw2D, *plane, *this, std::move(program));
}

void TControl_Panel::runCommand(int command)
{
    switch (command) {
    case GraphCommand: Funkce(); break;
    case ParametricCommand: Param(); break;
    case PolarCommand: Polar(); break;
    case ImplicitCommand: Implicit(); break;
    default: break;
    }
}
