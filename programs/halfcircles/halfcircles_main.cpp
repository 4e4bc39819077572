#include "programs/halfcircles/HalfcirclesPanel.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    TForm1 panel;  // the plane window comes with it, at the size of its design
    return app.run(panel);
}
