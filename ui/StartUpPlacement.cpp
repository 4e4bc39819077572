#include "ui/StartUpPlacement.h"

#include "ui/PlaneWindow.h"
#include "ui/WindowPlacement.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

bool placed = false;
QPointer<QWidget> placedPanel;
std::vector<std::pair<QPointer<QWidget>, StartUpPlace>> startUpPlaces;

std::vector<QWidget*> shownWindows()
{
    std::vector<QWidget*> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !window->parentWidget() &&
            (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
            windows.push_back(window);
    return windows;
}

bool framed(const std::vector<QWidget*>& windows)
{
    for (QWidget* window : windows)
        if (!window->windowHandle() || !window->windowHandle()->isExposed() ||
            window->frameGeometry() == window->geometry())
            return false;
    return true;
}

// A window manager frames a window some time after it is mapped and tells its frame's
// size in an event; platforms without one (offscreen, minimal) never frame anything.
void waitForFrames(const std::vector<QWidget*>& windows)
{
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return;
    QElapsedTimer waited;
    waited.start();
    while (!framed(windows) && waited.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
}

// A window manager cuts a caption too long for the title bar: a narrow panel is widened
// to show its caption whole. The frame's font is unknown; the application's in bold and
// room for an icon, three buttons and their spacing come close. A layout of fixed size would undo the
// widening: it keeps its panel from growing smaller than it needs instead.
int widenForCaption(QWidget& window, const QMargins& frame)
{
    if (frame.top() == 0)
        return 0;
    QFont bold = window.font();
    bold.setBold(true);
    const int caption = QFontMetrics(bold).horizontalAdvance(window.windowTitle());
    const int wanted = caption + 7 * frame.top() + frame.left() + frame.right();
    if (wanted <= window.frameGeometry().width())
        return 0;
    if (QLayout* layout = window.layout(); layout && layout->sizeConstraint() == QLayout::SetFixedSize) {
        layout->setSizeConstraint(QLayout::SetMinimumSize);
        window.setMaximumWidth(QWIDGETSIZE_MAX);   // the height stays as the layout fixed it
    }
    return std::min(wanted, window.maximumWidth() + frame.left() + frame.right());
}

WindowWish wishOf(QWidget& window, const QWidget& panel)
{
    const QMargins frame = frameMarginsOf(window);
    WindowWish wish;
    wish.frame = window.frameGeometry();
    if (auto* picture = qobject_cast<PlaneWindow*>(&window)) {
        wish.role = WindowRole::picture;
        wish.frame.setSize(picture->windowSizeFor(picture->wantedPictureArea()).grownBy(frame));
        wish.chrome = frame + QMargins(0, 0, 0, picture->windowSizeFor(QSize(0, 0)).height());
        wish.scrolls = picture->zoomIsChosen();
        return wish;
    }
    wish.role = &window == &panel ? WindowRole::panel : WindowRole::other;
    wish.frame.setWidth(std::max(wish.frame.width(), widenForCaption(window, frame)));
    wish.minimum = window.minimumSizeHint().expandedTo(window.minimumSize()).grownBy(frame);
    wish.hasPlace = window.testAttribute(Qt::WA_Moved);
    return wish;
}

}  // namespace

QMargins frameMarginsOf(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

bool windowsArePlaced() { return placed; }

QWidget* startUpPanel() { return placedPanel; }

std::optional<StartUpPlace> startUpPlace(const QWidget& window)
{
    for (const auto& [placedWindow, place] : startUpPlaces)
        if (placedWindow == &window)
            return place;
    return std::nullopt;
}

namespace {

// Where the windows were put (the window system may confirm a move only later).
void rememberStartUpPlaces(const std::vector<QWidget*>& windows, const std::vector<QRect>& frames)
{
    startUpPlaces.clear();
    for (std::size_t i = 0; i < windows.size() && i < frames.size(); ++i)
        startUpPlaces.emplace_back(windows[i], StartUpPlace{frames[i].topLeft(),
                                                            frames[i].size().shrunkBy(frameMarginsOf(*windows[i]))});
}

}  // namespace

void placeWindowsAtStartUp(QWidget& panel)
{
    placed = true;
    placedPanel = &panel;
    const std::vector<QWidget*> windows = shownWindows();
    QScreen* screen = panel.screen() ? panel.screen() : QGuiApplication::primaryScreen();
    if (windows.empty() || !screen)
        return;
    waitForFrames(windows);
    std::vector<WindowWish> wishes;
    for (QWidget* window : windows)
        wishes.push_back(wishOf(*window, panel));
    const std::vector<QRect> placed = placeWindows(screen->availableGeometry(), wishes);
    for (std::size_t i = 0; i < windows.size(); ++i) {
        QWidget& window = *windows[i];
        if (placed[i] == window.frameGeometry())
            continue;   // where it is: nothing moves
        const QMargins frame = frameMarginsOf(window);
        window.resize(placed[i].size().shrunkBy(frame));
        window.move(placed[i].topLeft());
    }
    rememberStartUpPlaces(windows, placed);
}
