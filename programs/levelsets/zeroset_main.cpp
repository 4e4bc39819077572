/*
 * Starts the zeroset program; Qt needs the application before the panel.
 */
#include "programs/levelsets/ZerosetPanel.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    zeroset::TControl_Panel panel;
    return app.run(panel);
}
