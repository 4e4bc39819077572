#include "programs/lsysplants/LsysplantsPanel.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    TForm1 panel;  // creates the plane window (SetDraw2D)
    return app.run(panel);
}
