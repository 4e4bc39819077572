#include "programs/seriescheck/SeriescheckPanel.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    TForm1 panel;  // creates the plane window too
    return app.run(panel);
}
