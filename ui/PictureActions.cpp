/*
 * Gives a plane window its context menu with matching keyboard shortcuts, and gives a panel the F2
 * key that brings closed plane windows back. Menu entries are QActions added to the window itself,
 * so one object serves both the menu and the key. The F2 shortcut belongs to the panel, because a
 * hidden window receives no keys.
 */
#include "ui/PictureActions.h"

#include "ui/Guard.h"
#include "ui/PlaneWindow.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QShortcut>

namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup would miss
// the translation and return the English text.
QString text(const char* english) { return QCoreApplication::translate("PlaneWindow", english); }

void addAction(PlaneWindow& window, const QString& caption, const QList<QKeySequence>& keys,
               void (PlaneWindow::*handler)())
{
    // The window is the parent and deletes the action with itself.
    auto* action = new QAction(caption, &window);
    action->setShortcuts(keys);
    // Only while the plane window is active: elsewhere these keys belong to the panel.
    action->setShortcutContext(Qt::WindowShortcut);
    // Whether context menus show shortcuts otherwise depends on the platform's style.
    action->setShortcutVisibleInContextMenu(true);
    Guard::connect(action, &QAction::triggered, &window, handler);
    // Adding it to the window makes the keys work and puts the entry in the menu, in the order of
    // these calls.
    window.addAction(action);
}

void addSeparator(PlaneWindow& window)
{
    auto* separator = new QAction(&window);
    separator->setSeparator(true);
    window.addAction(separator);
}

}  // namespace

void addPictureActions(PlaneWindow& window)
{
    using Keys = QList<QKeySequence>;
    addAction(window, text(QT_TRANSLATE_NOOP("PlaneWindow", "Fit to window")), Keys{QKeySequence(Qt::CTRL | Qt::Key_F)},
              &PlaneWindow::fitToWindow);
    addAction(window, text(QT_TRANSLATE_NOOP("PlaneWindow", "Fit to screen")),
              Keys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)}, &PlaneWindow::fitToScreen);
    addAction(window, text(QT_TRANSLATE_NOOP("PlaneWindow", "Actual size (100 %)")),
              Keys{QKeySequence(Qt::CTRL | Qt::Key_0)}, &PlaneWindow::showActualSize);
    // Ctrl+= too: on many keyboards "+" needs Shift.
    addAction(window, text(QT_TRANSLATE_NOOP("PlaneWindow", "Zoom in")),
              Keys{QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
              &PlaneWindow::zoomIn);
    addAction(window, text(QT_TRANSLATE_NOOP("PlaneWindow", "Zoom out")), Keys{QKeySequence(Qt::CTRL | Qt::Key_Minus)},
              &PlaneWindow::zoomOut);
    addSeparator(window);
    addAction(window, text(QT_TRANSLATE_NOOP("PlaneWindow", "Copy picture")), Keys{QKeySequence(Qt::CTRL | Qt::Key_C)},
              &PlaneWindow::copyToClipboard);
    addAction(window, text(QT_TRANSLATE_NOOP("PlaneWindow", "Save picture...")),
              Keys{QKeySequence(Qt::CTRL | Qt::Key_S)}, &PlaneWindow::saveWithDialog);
    addAction(window, text(QT_TRANSLATE_NOOP("PlaneWindow", "Print picture...")),
              Keys{QKeySequence(Qt::CTRL | Qt::Key_P)}, &PlaneWindow::printWithDialog);
    addSeparator(window);
    // Said here because a closed window cannot say it.
    auto* comeBack =
        new QAction(text(QT_TRANSLATE_NOOP("PlaneWindow", "A closed picture window comes back with F2")), &window);
    // Disabled, so the entry serves as a line of text that cannot be chosen.
    comeBack->setEnabled(false);
    window.addAction(comeBack);
    // With this policy Qt builds the menu from the window's own actions; without it they would
    // answer only to their keys.
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Call this once per application: with two application-wide F2 shortcuts Qt treats the key as
// ambiguous and activates neither normally.
void addShowPictureShortcut(QWidget& panel)
{
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_F2), &panel);
    // Application-wide, so F2 also works while another window of the program, such as a second
    // picture, is active.
    shortcut->setContext(Qt::ApplicationShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &panel, [] {
        // The windows are looked up at each key press, so pictures created after this call are
        // found too. All the hidden ones come back, not just the last one closed.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* picture = qobject_cast<PlaneWindow*>(window); picture && !picture->isVisible())
                picture->showAgain();
    });
    // The hint is added only if a plane window, visible or not, exists by now, so create the
    // windows before this call. The shortcut is installed either way.
    bool hasPicture = false;
    for (QWidget* window : QApplication::topLevelWidgets())
        hasPicture = hasPicture || qobject_cast<PlaneWindow*>(window);
    if (!hasPicture)
        return;
    const QString hint =
        text(QT_TRANSLATE_NOOP("PlaneWindow", "F2 shows the picture window again after it was closed."));
    // A description the panel already has is kept, with the hint after it.
    panel.setAccessibleDescription(panel.accessibleDescription().isEmpty()
                                       ? hint
                                       : panel.accessibleDescription() + QLatin1Char(' ') + hint);
}
