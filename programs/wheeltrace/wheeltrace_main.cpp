#include "programs/wheeltrace/WheeltracePanel.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    TControl_Panel panel;  // creates the plane window (Setting)
    return app.run(panel);
}
