/*
 * Starts the levelsets program: application object, then panel, then event loop.
 */
#include "programs/levelsets/LevelsetsPanel.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    levelsets::TControl_Panel panel;
    return app.run(panel);
}
