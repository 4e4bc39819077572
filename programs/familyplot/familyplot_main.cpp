#include "programs/familyplot/FamilyplotPanel.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    TControl_Panel panel;  // creates the plane window (SetDraw2D)
    return app.run(panel);
}
