/*
 * Shows a single help window, which F1 and the panel's button both reach through open(). Both use
 * the name in helpProgram, so the panel has to set it, by setProgram() or makeButton(), before the
 * first request. open() creates the window when there is none, and showPage() loads and fills the
 * page again on each request. Closing the window deletes it, which also clears openWindow, so the
 * next request builds a new one.
 */
#include "ui/HelpWindow.h"

#include "ui/Guard.h"
#include "ui/HelpPages.h"
#include "ui/HelpPlaceholders.h"
#include "ui/Language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPointer<HelpWindow> openWindow;
QString helpProgram;

// F1 is taken before any window sees it: a field, the plane window (where every key ends
// a wait for a key) and the help window itself all open the help.
class HelpKeyFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Modifiers are not looked at, so Shift+F1 counts too. Returning true below keeps the key
        // from the widget that has the focus.
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1)
            return false;
        Guard::run([] { HelpWindow::open(); });
        return true;
    }
};

// The page's own title, in the page's language.
QString pageTitle(const QString& html)
{
    static const QRegularExpression title(QStringLiteral("<title>([^<]*)</title>"));
    return title.match(html).captured(1);
}

}  // namespace

HelpWindow::HelpWindow() : browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    browser_->setObjectName(QStringLiteral("HelpText"));
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 720);
}

void HelpWindow::showPage(const QString& program, const QString& language)
{
    program_ = program;
    language_ = language;
    const QString page = HelpPages::page(program, language);
    if (page.isEmpty()) {
        browser_->setPlainText(QCoreApplication::translate("HelpWindow", "There is no help for this program."));
        setWindowTitle(QCoreApplication::translate("HelpWindow", "Help: %1").arg(program));
        return;
    }
    // Filled now, not when the program started: a caption may have changed since.
    const QString html = HelpPlaceholders::fill(page, HelpPlaceholders::liveText).html;
    browser_->setHtml(html);
    // Read from the filled page, so placeholders in the title are already replaced.
    const QString title = pageTitle(html);
    setWindowTitle(title.isEmpty() ? program : title);
}

void HelpWindow::open()
{
    if (!openWindow)
        openWindow = new HelpWindow;
    openWindow->showPage(helpProgram, twoLanguageCode());
    openWindow->show();
    openWindow->raise();
    openWindow->activateWindow();
}

HelpWindow* HelpWindow::current() { return openWindow; }

void HelpWindow::setProgram(const QString& program) { helpProgram = program; }

QString HelpWindow::program() { return helpProgram; }

void HelpWindow::installHelpKey()
{
    static QPointer<HelpKeyFilter> filter;
    // A second call changes nothing, and without an application the call has no effect and must be
    // repeated later. The filter is owned by qApp; the QPointer clears when it is deleted with it.
    if (filter || !qApp)
        return;
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

QToolButton* HelpWindow::makeButton(QWidget* parent, const QString& program)
{
    setProgram(program);
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("HelpButton"));
    button->setText(QStringLiteral("?"));
    button->setToolTip(QCoreApplication::translate("HelpWindow", "Help (F1)"));
    button->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help"));
    // A click leaves the focus in the field being edited, so asking for help does not set off its
    // focus-leave handler; Tab still reaches the button.
    button->setFocusPolicy(Qt::TabFocus);
    Guard::connect(button, &QToolButton::clicked, button, [] { HelpWindow::open(); });
    return button;
}
