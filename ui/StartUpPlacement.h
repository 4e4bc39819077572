#pragma once

#include <QMargins>
#include <QRect>

#include <optional>

class QWidget;

// The frame that the window manager draws around a top-level window (zero until it has
// framed it, and on platforms without one).
QMargins frameMarginsOf(const QWidget& window);

// Once the program's windows are shown: waits until the window manager has framed them,
// then moves and shrinks what does not fit the screen's free area, keeps the panel off its
// picture, and leaves alone what fits and covers nothing (see placeWindows). A plane
// window is sized to show its whole panel at 100 % where the screen has room for it.
void placeWindowsAtStartUp(QWidget& panel);

// True once placeWindowsAtStartUp has run: from then on the windows are on a screen the
// user sees, and a plane window that a command or the zoom resizes stays within it.
// (Before, and in tests that make windows without starting a program, sizes are kept as
// asked.)
bool windowsArePlaced();

// The program's panel as placeWindowsAtStartUp placed it; null before, and once it is gone.
QWidget* startUpPanel();

// Where placeWindowsAtStartUp left `window`: its frame's corner and its size (frame
// excluded). Nothing for a window that was not shown then.
struct StartUpPlace {
    QPoint frameCorner;
    QSize size;
};
std::optional<StartUpPlace> startUpPlace(const QWidget& window);
