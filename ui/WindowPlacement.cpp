#include "ui/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Frames drawn for another platform's borders may overlap by a few pixels where the
// design has two windows touch: that covers nothing of the picture.
constexpr int touching = 16;

// A side of the panel narrower or lower than this is no place for a picture.
constexpr QSize minimumSide(160, 120);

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

// The panel above or below the picture, on the side of its centre.
void putAboveOrBelow(QRect& panel, QRect& picture, const QRect& free)
{
    if (panel.center().y() <= picture.center().y()) {
        panel.moveTop(free.top());
        picture.moveTop(panel.bottom() + 1);
    } else {
        picture.moveTop(free.top());
        panel.moveTop(picture.bottom() + 1);
    }
}

// Panel and picture as far apart as the free area lets them be, one at its top edge, the
// other at its bottom edge.
void moveApart(QRect& panel, QRect& picture, const QRect& free)
{
    if (panel.center().y() <= picture.center().y()) {
        panel.moveTop(free.top());
        picture.moveBottom(free.bottom());
    } else {
        picture.moveTop(free.top());
        panel.moveBottom(free.bottom());
    }
    picture = moveInto(picture, free);
    panel = moveInto(panel, free);
}

// The picture at `size`, beside its panel or above or below it, both within the free area.
void resizeBesideOrAbove(QRect& panel, QRect& picture, QSize size, bool sideBySide, const QRect& free)
{
    picture.setSize(size);
    if (sideBySide)
        putBeside(panel, picture, panel.center().x() > picture.center().x(), free);
    else
        putAboveOrBelow(panel, picture, free);
    picture = moveInto(picture, free);
    panel = moveInto(panel, free);
}

// A panel that covers its picture, or has no place of its own, goes beside it. Where the
// free area is too narrow for both, a picture that scrolls takes the larger room beside or
// above or below the panel; one shown at 100 % stays so (the two only move
// apart); one that is shown smaller anyway shrinks to make room beside or above or below
// its panel (whichever leaves it larger), but to no less than half: a picture that small
// helps no one, and the panel then stays where it is.
void keepApart(QRect& panel, QRect& picture, const QMargins& chrome, bool joinPicture, bool pictureWhole, bool scrolls,
               const QRect& free)
{
    if (panel.width() + picture.width() <= free.width()) {
        const bool right = joinPicture ? picture.right() + panel.width() <= free.right() ||
                                             picture.left() - panel.width() < free.left()
                                       : panel.center().x() > picture.center().x();
        if (joinPicture)
            panel.moveTop(picture.top());
        putBeside(panel, picture, right, free);
        panel = moveInto(panel, free);
        return;
    }
    if (scrolls) {
        // Shown at 100 % anyway: the window takes the room beside (or above or below) the
        // panel, whichever is larger, and scrolls.
        const QSize beside(free.width() - panel.width(), free.height());
        const QSize stacked(free.width(), free.height() - panel.height());
        const bool sideBySide = beside.width() * beside.height() >= stacked.width() * stacked.height();
        resizeBesideOrAbove(panel, picture, picture.size().boundedTo(sideBySide ? beside : stacked), sideBySide, free);
        return;
    }
    if (pictureWhole) {
        moveApart(panel, picture, free);
        return;
    }
    const QSize beside = shrunkPicture(picture.size(), chrome, QSize(free.width() - panel.width(), free.height()));
    const QSize stacked = shrunkPicture(picture.size(), chrome, QSize(free.width(), free.height() - panel.height()));
    const bool sideBySide = beside.width() >= stacked.width();
    const QSize size = sideBySide ? beside : stacked;
    if (size.width() * 2 < picture.width() || size.height() * 2 < picture.height())
        return;
    resizeBesideOrAbove(panel, picture, size, sideBySide, free);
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
        if (wish.role == WindowRole::picture && wish.scrolls) {
            rect.setSize(rect.size().boundedTo(free.size()));
            if (pictureIndex < 0)
                pictureIndex = static_cast<int>(placed.size());
        } else if (wish.role == WindowRole::picture) {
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
    const QMargins& chrome = wishes[pictureIndex].chrome;
    const bool pictureWhole = picture.size() == wishes[pictureIndex].frame.size();
    for (std::size_t i = 0; i < wishes.size(); ++i) {
        QRect& panel = placed[i];
        if (wishes[i].role == WindowRole::panel && (!wishes[i].hasPlace || covers(panel, picture)))
            keepApart(panel, picture, chrome, !wishes[i].hasPlace, pictureWhole, wishes[pictureIndex].scrolls, free);
    }
    return placed;
}

QRect placeGrownPicture(const QRect& current, QSize size, const QRect& panel, const QRect& free)
{
    const QRect wanted(current.topLeft(), size);
    if (!panel.intersects(free))
        return keepOnScreen(wanted, free);
    // The free area on each side of the panel, each as wide or as tall as the free area.
    const QRect sides[] = {
        QRect(QPoint(free.left(), free.top()), QPoint(panel.left() - 1, free.bottom())),
        QRect(QPoint(panel.right() + 1, free.top()), QPoint(free.right(), free.bottom())),
        QRect(QPoint(free.left(), free.top()), QPoint(free.right(), panel.top() - 1)),
        QRect(QPoint(free.left(), panel.bottom() + 1), QPoint(free.right(), free.bottom())),
    };
    std::optional<QRect> best;
    const auto shown = [](const QRect& r) { return qint64(r.width()) * r.height(); };
    const auto moved = [&](const QRect& r) { return (r.topLeft() - current.topLeft()).manhattanLength(); };
    for (const QRect& side : sides) {
        if (side.width() < minimumSide.width() || side.height() < minimumSide.height())
            continue;
        const QRect placed = keepOnScreen(wanted, side.intersected(free));
        if (!best || shown(placed) > shown(*best) || (shown(placed) == shown(*best) && moved(placed) < moved(*best)))
            best = placed;
    }
    return best.value_or(keepOnScreen(wanted, free));
}
