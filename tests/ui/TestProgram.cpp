#include "TestPanel.h"

#include "ui/PlaneWindow.h"
#include "ui/SuiteApplication.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    TestPanel panel;
    // For the presentation tests: how large this start shows itself and its picture, and
    // what a program it started would inherit; nothing else runs.
    if (qEnvironmentVariableIsSet("UI_TEST_SHOW_SIZE")) {
        std::cout << "ratio=" << qApp->devicePixelRatio() << " font=" << QApplication::font().pointSizeF()
                  << " picture=" << panel.Draw2D->zoom() * qApp->devicePixelRatio()
                  << " inherited=" << qgetenv("QT_SCALE_FACTOR").toStdString() << std::endl;
        return 0;
    }
    panel.Draw2D->show();
    return app.run(panel);
}
