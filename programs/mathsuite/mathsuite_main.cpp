#include "Launcher.h"
#include "ui/SuiteApplication.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    SuiteApplication app(argc, argv);
    // The programs are found beside the launcher only: their names come from the table.
    Launcher launcher(builtInLauncherTable(), QCoreApplication::applicationDirPath(), startDetached);
    return app.run(launcher);
}
