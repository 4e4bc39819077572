#include "ui/SuiteApplication.h"

#include "ui/HelpWindow.h"
#include "ui/Keyboard.h"
#include "ui/PictureActions.h"
#include "ui/PlaneWindow.h"
#include "ui/StartUpPlacement.h"
#include "ui/Translation.h"

#include <QEvent>
#include <QFileInfo>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

namespace {

// In script mode the program prints nothing but what it was asked for: Qt's own notes
// (offscreen plugin, missing runtime folder) are dropped; fatal messages still abort.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg) {
        std::cerr << message.toStdString() << std::endl;
        std::abort();
    }
}

// Closing the main window ends the program, even from inside a running command. The
// panel's own close handler runs first and may keep it open.
class EndOnClose : public QObject {
public:
    explicit EndOnClose(QWidget* panel) : QObject(panel), panel_(panel) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            QTimer::singleShot(0, this, [this] {
                if (!panel_->isVisible())
                    SuiteApplication::endProgram(0);
            });
        }
        return false;
    }

private:
    QWidget* panel_;
};

// The presentation size of this start: --presentation, else SUITE_PRESENTATION, else the
// stored one; a script (any other option of two dashes but --language) runs at Normal
// unless told otherwise, so that its pictures and windows are those of the design.
PresentationSize presentationOfStart(int argc, char** argv)
{
    bool scripted = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        const bool hasOperand = i + 1 < argc;
        if (argument == "--presentation")
            return hasOperand
                       ? presentationFromText(QString::fromLocal8Bit(argv[i + 1])).value_or(PresentationSize::Normal)
                       : PresentationSize::Normal;
        if (argument == "--language")
            ++i;
        else if (argument.starts_with("--"))
            scripted = true;
    }
    if (const std::optional<PresentationSize> asked = presentationFromText(qEnvironmentVariable("SUITE_PRESENTATION")))
        return *asked;
    return scripted ? PresentationSize::Normal : storedPresentation();
}

// Qt's own scaling, set before the application exists, enlarges every widget, text and
// fixed size alike (panels set some fonts and widths in pixels). At 200 % each picture
// pixel becomes 2 × 2 device pixels; at 150 % the plane window shows its picture at a
// crisp zoom instead (PlaneWindow::naturalZoom). A scale the environment set is kept and
// multiplied. Returns the variable as it was, for the programs this one starts (the
// launcher's would otherwise multiply their own scale).
std::optional<QByteArray> scaleTheScreen(PresentationSize size)
{
    if (size == PresentationSize::Normal)
        return std::nullopt;
    const double scale = presentationPercent(size) / 100.0;
    const QByteArray before = qgetenv("QT_SCALE_FACTOR");
    bool given = false;
    const double factor = before.toDouble(&given);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(given && factor > 0 ? factor * scale : scale));
    return before;
}

void restoreTheScale(const std::optional<QByteArray>& before)
{
    if (!before)
        return;
    if (before->isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", *before);
}

}  // namespace

SuiteApplication::SuiteApplication(int& argc, char** argv)
{
    // Qt may speak while it starts (runtime folder, platform plugin): a script (options
    // with two dashes; Qt's own have one) is quiet from the first moment.
    bool scripted = false;
    for (int i = 1; i < argc; ++i)
        scripted = scripted || QByteArray(argv[i]).startsWith("--");
    if (scripted)
        qInstallMessageHandler(quietMessages);
    // --help shows no window: it needs no display.
    if (std::find(argv + 1, argv + argc, std::string_view("--help")) != argv + argc)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const PresentationSize presentation = presentationOfStart(argc, argv);
    const std::optional<QByteArray> scaleBefore = scaleTheScreen(presentation);
    app_ = std::make_unique<QApplication>(argc, argv);
    restoreTheScale(scaleBefore);
    keepNumbersInTheCLocale();
    HelpWindow::installHelpKey();
    QApplication::setApplicationName(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    script_ = parseScript(arguments);
    setRequestedLanguage(script_.language);
    useInterfaceLanguage(languageOfRun(script_));
    if (scripted && script_.actions.empty() && script_.error.isEmpty() && !script_.help)
        qInstallMessageHandler(nullptr);
}

SuiteApplication::~SuiteApplication() = default;

void keepNumbersInTheCLocale()
{
    // QApplication adopts the environment's locale for the C library too; strtod and
    // printf would then read and write "1,5" in a comma locale. Fields follow the locale
    // through QLocale::system(), which reads the environment itself.
    std::setlocale(LC_NUMERIC, "C");
}

int SuiteApplication::run(QWidget& panel)
{
    if (!script_.error.isEmpty()) {
        std::cerr << "script: " << script_.error.toStdString() << std::endl;
        return 2;
    }
    if (script_.help) {
        for (const QString& line : scriptHelp(QApplication::applicationName(), panel))
            std::cout << line.toStdString() << '\n';
        return 0;
    }
    panel.installEventFilter(new EndOnClose(&panel));
    nameTheWindows(panel);
    panel.show();
    // Tab order, accelerators and accessible names follow the windows as laid out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    makeKeyboardFriendly(panel);
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window != &panel && !qobject_cast<PlaneWindow*>(window) && !window->parentWidget() &&
            (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
            makeKeyboardFriendly(*window);
    addShowPictureShortcut(panel);
    placeWindowsAtStartUp(panel);
    if (script_.actions.empty())
        return QApplication::exec();

    QApplication::processEvents();
    ScriptSession session(script_.actions, std::cout, std::cerr);
    const int status = session.run();
    if (status != 0 || !session.stay())
        return status;
    return QApplication::exec();
}

void SuiteApplication::endProgram(int exitCode)
{
    // "End the program at once": no command resumes, nothing is saved, the windows go.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    std::_Exit(exitCode);
}
