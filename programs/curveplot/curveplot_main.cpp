#include "CurveplotPanel.h"

#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    TControl_Panel panel;  // Setting makes the plane window
    return app.run(panel);
}
