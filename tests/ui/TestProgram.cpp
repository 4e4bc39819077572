#include "TestPanel.h"

#include "ui/PlaneWindow.h"
#include "ui/SuiteApplication.h"

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    TestPanel panel;
    panel.Draw2D->show();
    return app.run(panel);
}
