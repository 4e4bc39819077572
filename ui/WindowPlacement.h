#pragma once

#include <QMargins>
#include <QRect>

#include <vector>

// Where the windows of a program go on a screen, as a pure function of the screen's free
// area and the places and sizes the windows want (frames included, as the window manager
// draws them). The rules:
//   - a window larger than the free area shrinks to fit it; a picture keeps its
//     proportions (its picture area shrinks evenly and is shown scaled down), a panel does
//     not go below its minimum;
//   - every window lies within the free area, so every title bar can be grabbed;
//   - a panel that covers its picture, or that has no place of its own, goes beside the
//     picture where the free area is wide enough for both (the picture moves over as
//     little as it must);
//   - a window that fits and covers nothing keeps its place and size.
enum class WindowRole { panel, picture, other };

struct WindowWish {
    QRect frame;            // the wanted place and size, frame included
    WindowRole role = WindowRole::other;
    QMargins chrome;        // a picture's: from the frame to its picture area (frame, status line)
    QSize minimum;          // a panel's smallest frame size
    bool hasPlace = true;   // false: the program gave no place (the window manager chose one)
    // A picture shown at 100 % with scroll bars rather than scaled down: it may shrink to
    // any size, without keeping its proportions, to leave its panel free.
    bool scrolls = false;
};

// One placed frame per wish, in the same order.
std::vector<QRect> placeWindows(const QRect& free, const std::vector<WindowWish>& wishes);

// One window: shrunk to the free area (not below `minimum`), then moved into it.
QRect keepOnScreen(QRect frame, const QRect& free, QSize minimum = {});

// A picture window whose zoom asks for `size` (frame included), now at `current`: it keeps
// its corner where it can and stays within `free`, but never covers `panel`: it grows into
// the free area left, right, above or below the panel that shows the most of it, moved in
// as little as it must (shrunk to that area, the picture then scrolls). Without a panel,
// or with no such area worth the name, it only stays within `free`.
QRect placeGrownPicture(const QRect& current, QSize size, const QRect& panel, const QRect& free);
