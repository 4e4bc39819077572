#include "ui/WindowPlacement.h"

#include <algorithm>
#include <cmath>

namespace {

// Frames drawn for another platform's borders may overlap by a few pixels where the
// design has two windows touch: that covers nothing of the picture.
constexpr int touching = 16;

bool covers(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.width() > touching && common.height() > touching;
}

// Moves `rect` into `free` along one axis; a rect longer than `free` starts at its start.
int within(int start, int length, int freeStart, int freeLength)
{
    if (length >= freeLength)
        return freeStart;
    return std::clamp(start, freeStart, freeStart + freeLength - length);
}

QRect moveInto(QRect rect, const QRect& free)
{
    rect.moveTo(within(rect.x(), rect.width(), free.x(), free.width()),
                within(rect.y(), rect.height(), free.y(), free.height()));
    return rect;
}

// A picture shrinks evenly: the picture area (the frame less its chrome) by one factor.
QSize shrunkPicture(QSize frame, const QMargins& chrome, const QSize& free)
{
    const QSize chromeSize(chrome.left() + chrome.right(), chrome.top() + chrome.bottom());
    const QSize area = frame - chromeSize;
    if (area.width() <= 0 || area.height() <= 0)
        return frame.boundedTo(free);
    const double factor = std::min({1.0, double(free.width() - chromeSize.width()) / area.width(),
                                    double(free.height() - chromeSize.height()) / area.height()});
    if (factor >= 1)
        return frame;
    // The tolerance keeps a side that the factor was taken from at its exact length.
    const QSize scaled(std::max(1, static_cast<int>(std::floor(area.width() * factor + 1e-9))),
                       std::max(1, static_cast<int>(std::floor(area.height() * factor + 1e-9))));
    return scaled + chromeSize;
}

// The panel beside the picture, on the side `right`; the picture moves over when the
// panel would leave the free area. Both fit side by side (checked by the caller).
void putBeside(QRect& panel, QRect& picture, bool right, const QRect& free)
{
    if (right) {
        panel.moveLeft(picture.right() + 1);
        if (panel.right() > free.right()) {
            panel.moveRight(free.right());
            picture.moveRight(panel.left() - 1);
        }
    } else {
        panel.moveRight(picture.left() - 1);
        if (panel.left() < free.left()) {
            panel.moveLeft(free.left());
            picture.moveLeft(panel.right() + 1);
        }
    }
}

}  // namespace

QRect keepOnScreen(QRect frame, const QRect& free, QSize minimum)
{
    frame.setSize(frame.size().boundedTo(free.size()).expandedTo(minimum));
    return moveInto(frame, free);
}

std::vector<QRect> placeWindows(const QRect& free, const std::vector<WindowWish>& wishes)
{
    std::vector<QRect> placed;
    int pictureIndex = -1;
    for (const WindowWish& wish : wishes) {
        QRect rect = wish.frame;
        if (wish.role == WindowRole::picture) {
            rect.setSize(shrunkPicture(rect.size(), wish.chrome, free.size()));
            if (pictureIndex < 0)
                pictureIndex = static_cast<int>(placed.size());
        } else {
            rect.setSize(rect.size().boundedTo(free.size()).expandedTo(wish.minimum));
        }
        placed.push_back(moveInto(rect, free));
    }
    if (pictureIndex < 0)
        return placed;
    QRect& picture = placed[pictureIndex];
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        QRect& panel = placed[i];
        if (wishes[i].role != WindowRole::panel || (wishes[i].hasPlace && !covers(panel, picture)))
            continue;
        if (panel.width() + picture.width() > free.width())
            continue;   // no room beside it: the panel stays where it is
        const bool right = wishes[i].hasPlace ? panel.center().x() > picture.center().x()
                                              : picture.right() + panel.width() <= free.right()
                                                    || picture.left() - panel.width() < free.left();
        if (!wishes[i].hasPlace)
            panel.moveTop(picture.top());
        putBeside(panel, picture, right, free);
        panel = moveInto(panel, free);
    }
    return placed;
}
