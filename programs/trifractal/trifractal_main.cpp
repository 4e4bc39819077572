#include "programs/trifractal/TrifractalPanel.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    TControlPanel panel;  // the plane window comes with it, at the size of its design
    return app.run(panel);
}
