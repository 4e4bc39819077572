#include "programs/peanopuzzle/PeanopuzzlePanel.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    TControlPanel panel;  // creates the plane window (SetDraw2D)
    return app.run(panel);
}
