/*
 * Turns wheel turns, drags, Home and Backspace into a new world window and redraws the picture in
 * it. Each gesture is computed from the texts of the last recorded entry, turned into texts the
 * program reads back as numbers, and then put through a replay of the recorded entries in order.
 * The first entry is the erased picture, and the recorded commands follow it. A command that is
 * still running must end first, so the zoom is parked in pending_ and started from the event loop
 * afterwards. During a replay, replaying_ keeps the replayed commands from being recorded again or
 * from emptying the list being walked.
 */
#include "ui/WorldZoom.h"

#include "plane/Plane.h"
#include "ui/FlagWhile.h"
#include "ui/Guard.h"
#include "ui/PlaneWindow.h"

#include <QAction>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// A window bound may move by this part of a pixel to get a short text: the point under
// the pointer stays on its pixel.
constexpr double PixelTolerance = 0.25;

}  // namespace

WorldZoom::WorldZoom(PlaneWindow& window, Plane& plane, QWidget& panel, ZoomableProgram program)
    : window_(window), plane_(plane), panel_(panel), program_(std::move(program))
{
    // The picture at start-up is the one the erase gives.
    entries_.push_back(entryNow(-1));
    keepErasedPicture();
    window_.setExploring(true);
    connect(&window_, &PlaneWindow::wheelTurned, this,
            [this](QPoint pixel, int notches) { Guard::run([&] { wheel(pixel, notches); }); });
    connect(&window_, &PlaneWindow::pictureDragged, this,
            [this](QPoint from, QPoint to, PictureDrag kind) { Guard::run([&] { drag(from, to, kind); }); });
    addActions();
}

WorldZoom::~WorldZoom() = default;

void WorldZoom::addActions()
{
    auto* homeAction = new QAction(tr("Home: the window before zooming"), &window_);
    homeAction->setShortcut(QKeySequence(Qt::Key_Home));
    auto* backAction = new QAction(tr("Back: the previous window"), &window_);
    backAction->setShortcut(QKeySequence(Qt::Key_Backspace));
    auto* separator = new QAction(&window_);
    separator->setSeparator(true);
    for (QAction* action : {homeAction, backAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
    }
    Guard::connect(homeAction, &QAction::triggered, this, &WorldZoom::home);
    Guard::connect(backAction, &QAction::triggered, this, &WorldZoom::back);
    // The list is taken before the insertion, so the new actions and their separator land ahead of
    // what was first. With no earlier actions the null position makes Qt append them.
    const QList<QAction*> existing = window_.actions();
    window_.insertActions(existing.isEmpty() ? nullptr : existing.first(), {homeAction, backAction, separator});
}

// --- Recording ------------------------------------------------------------------------

WorldZoom::Entry WorldZoom::entryNow(int command) const
{
    return {command, PanelState::of(panel_), Color{plane_.Red, plane_.Green, plane_.Blue}, plane_.FrameColor, {}, {}};
}

// Fields and colours are captured here, at the start of the run, and not in drawn(), so the entry
// holds what the command started with even if they change before its window is set.
WorldZoom::Drawing::Drawing(WorldZoom& zoom, int command)
    : zoom_(zoom), outer_(zoom.current_), command_(command), state_(PanelState::of(zoom.panel_)),
      colour_{zoom.plane_.Red, zoom.plane_.Green, zoom.plane_.Blue}, frameColour_(zoom.plane_.FrameColor)
{
    // Drawings nest as a stack linked through outer_: a command started inside another becomes the
    // innermost, and the destructor hands current_ back.
    zoom_.current_ = this;
    // A replay's own boxes are weighed against the replayed run's (replayEntry).
    if (!zoom_.replaying_)
        memory_.emplace(boxes_);
}

WorldZoom::Drawing::~Drawing()
{
    // Must come before current_ is handed back and while the members are alive, as ended() reads
    // the frame count, the boxes and outer_.
    zoom_.ended(*this);
    zoom_.current_ = outer_;
}

void WorldZoom::Drawing::drawn()
{
    // A second call in the same run adds nothing, and a replayed command is already in the list.
    if (zoom_.replaying_ || entry_ >= 0)
        return;
    zoom_.entries_.push_back({command_, state_, colour_, frameColour_, {}, {}});
    // An index, not a pointer: a nested command may add its own entry and make the vector
    // reallocate.
    entry_ = static_cast<int>(zoom_.entries_.size()) - 1;
}

void WorldZoom::windowSet()
{
    if (current_)
        current_->drawn();
}

void WorldZoom::ended(Drawing& drawing)
{
    const bool stopped = program_.stopRequested && program_.stopRequested();
    // In a replay only the outermost drawing stands for the replayed entry; one nested in it has
    // no entry and gets null. Outside a replay the entry is null too if the command never reached
    // drawn() or an erase dropped it.
    Entry* entry = replaying_ && !drawing.outer_ ? replayed_
                   : drawing.entry_ >= 0         ? &entries_[static_cast<std::size_t>(drawing.entry_)]
                                                 : nullptr;
    // A run the user stopped is replayed as far as it got, so that a motion stopped on one
    // frame comes back on that frame, and one that never ends ends. One stopped for the
    // zoom is drawn whole in the new window.
    if (entry && stopped && !stoppedByZoom_ && (!entry->stopAfterFrames || drawing.frames_ < *entry->stopAfterFrames))
        entry->stopAfterFrames = drawing.frames_;
    if (entry && !replaying_)
        entry->boxes.append(drawing.boxes_);
    // Only the end of the outermost command releases a waiting zoom, since an inner one leaves its
    // caller still drawing. In a replay replayWith() does this after the last entry.
    if (drawing.outer_ || replaying_)
        return;
    stoppedByZoom_ = false;
    if (pending_)
        later(std::exchange(pending_, {}));
}

bool WorldZoom::frameShown()
{
    if (!current_)
        return false;
    ++current_->frames_;
    // With stopAfterFrames at 3, the first two frames return false and the third returns true.
    // Frames of a nested command are counted on its own drawing and do not stop the replay.
    return replaying_ && !current_->outer_ && replayed_ && replayed_->stopAfterFrames &&
           current_->frames_ >= *replayed_->stopAfterFrames;
}

void WorldZoom::cleared()
{
    // replayWith() is iterating over entries_ and replayed_ points into it, so an erase made by a
    // replayed command must not empty the list.
    if (replaying_)
        return;
    entries_.clear();
    entries_.push_back(entryNow(-1));
    keepErasedPicture();
    history_.clear();
    // A command that erases as it starts is drawn after this erase; those it interrupted
    // are gone with the picture.
    for (Drawing* drawing = current_; drawing; drawing = drawing->outer_)
        drawing->entry_ = -1;
}

// Kept whole: an erase may leave pixels as they were (a framed clear keeps the last row
// and column), which only the picture itself remembers.
void WorldZoom::keepErasedPicture() { erased_ = {plane_.Image1(), plane_.Image2()}; }

void WorldZoom::putErasedPictureBack()
{
    // In place: the window shows the images through their own rows.
    for (std::size_t i = 0; i < erased_.size(); ++i) {
        Bitmap& image = i == 0 ? plane_.Image1() : plane_.Image2();
        // Images whose size has changed since the erase are left alone, because the copy is only
        // valid for equal dimensions.
        if (image.width() == erased_[i].width() && image.height() == erased_[i].height())
            std::copy(erased_[i].data(), erased_[i].data() + erased_[i].sizeInBytes(), image.data());
    }
    if (program_.clear)
        program_.clear();
    plane_.Repaint();
}

void WorldZoom::later(std::function<void()> action)
{
    // A zero timer runs the action once control is back in the event loop, outside the destructor
    // or replay that asked for it. With this object as context, Qt drops the call if the object is
    // gone by then.
    QTimer::singleShot(0, this, [action = std::move(action)] { Guard::run(action); });
}

// --- The window and its texts ------------------------------------------------------------

WorldZoom::WindowTexts WorldZoom::lastTexts() const
{
    // entries_ is never empty: the constructor and cleared() both leave the erase entry in it.
    const Entry& last = entries_.back();
    WindowTexts texts;
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = last.state.text(program_.window[i]);
    return texts;
}

std::optional<WorldWindow> WorldZoom::windowOf(const WindowTexts& texts) const
{
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<double> value = program_.read(texts[i].toStdString());
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return WorldWindow{values[0], values[1], values[2], values[3]};
}

std::optional<WorldWindow> WorldZoom::pictureWindow() const
{
    // With only the erase entry there is no drawn window to zoom, so wheel and drag do nothing.
    if (entries_.back().command < 0)
        return std::nullopt;
    return windowOf(lastTexts());
}

std::optional<WorldZoom::WindowTexts> WorldZoom::exactTexts(const WorldWindow& window) const
{
    // A window 10 wide on 500 pixels gives 0.25 * 10 / 500 = 0.005 in world units. The lower limit
    // of 1 avoids dividing by zero on an empty plane.
    const double toleranceX = PixelTolerance * std::fabs(window.width()) / std::max(plane_.Width(), 1);
    const double toleranceY = PixelTolerance * std::fabs(window.height()) / std::max(plane_.Height(), 1);
    const std::array<double, 4> bounds{window.x1, window.x2, window.y1, window.y2};
    WindowTexts texts;
    for (std::size_t i = 0; i < bounds.size(); ++i) {
        const auto exact =
            shortExactDecimal(bounds[i], i < 2 ? toleranceX : toleranceY, program_.separator, program_.read);
        if (!exact)
            return std::nullopt;
        texts[i] = QString::fromStdString(exact->text);
    }
    return texts;
}

// --- Zooming -----------------------------------------------------------------------------

void WorldZoom::wheel(QPoint pixel, int notches)
{
    const std::optional<WorldWindow> now = pictureWindow();
    if (!now)
        return;
    if (const auto target = zoomedAbout(*now, {plane_.Width(), plane_.Height()}, pixel.x(), pixel.y(), notches))
        zoomTo(*target);
}

void WorldZoom::drag(QPoint from, QPoint to, PictureDrag kind)
{
    const std::optional<WorldWindow> now = pictureWindow();
    if (!now)
        return;
    const PicturePixels picture{plane_.Width(), plane_.Height()};
    const auto target = kind == PictureDrag::Pan ? pannedBy(*now, picture, from.x(), from.y(), to.x(), to.y())
                                                 : zoomedTo(*now, picture, from.x(), from.y(), to.x(), to.y());
    if (target)
        zoomTo(*target);
}

// While a command runs (or a replay), it is stopped as "Stop" does and `then` follows once
// it has ended.
bool WorldZoom::waitsForRunningCommand(std::function<void()> then)
{
    if (!current_ && !replaying_)
        return false;
    // Set before stop(), so that ended() does not take this stop for the user's and cut the entry
    // short.
    stoppedByZoom_ = true;
    program_.stop();
    abandon_ = replaying_;
    // Only the latest request is kept; a further one replaces it.
    pending_ = std::move(then);
    return true;
}

bool WorldZoom::zoomTo(const WorldWindow& target)
{
    if (waitsForRunningCommand([this, target] { zoomTo(target); }))
        return false;
    const std::optional<WindowTexts> texts = exactTexts(target);
    // The texts are read back, so the checks below judge the window the program will really get,
    // not the unrounded target.
    const std::optional<WorldWindow> window = texts ? windowOf(*texts) : std::nullopt;
    // A window too small or too large for short exact texts is not zoomed to.
    if (!window)
        return false;
    if (program_.accepts && !program_.accepts(*window))
        return false;
    // Written as negated comparisons so that a NaN bound is refused as well as an empty or
    // reversed window. Unchanged texts are refused too, which keeps duplicates out of the history.
    if (!(window->x1 < window->x2) || !(window->y1 < window->y2) || *texts == lastTexts())
        return false;
    history_.push_back(lastTexts());
    replayWith(*texts);
    return true;
}

void WorldZoom::home()
{
    if (history_.empty())
        return;
    // Copied before the history is emptied. With A and B in the history, Home goes to A and leaves
    // none, while Backspace goes to B and leaves A.
    const WindowTexts first = history_.front();
    history_.clear();
    goTo(first);
}

void WorldZoom::back()
{
    if (history_.empty())
        return;
    const WindowTexts previous = history_.back();
    history_.pop_back();
    goTo(previous);
}

void WorldZoom::goTo(const WindowTexts& texts)
{
    if (!waitsForRunningCommand([this, texts] { goTo(texts); }))
        replayWith(texts);
}

// --- Replaying -----------------------------------------------------------------------------

void WorldZoom::restore(const PanelState& state, Color colour, Color frameColour, const WindowTexts& texts)
{
    PanelState withWindow = state;
    for (std::size_t i = 0; i < texts.size(); ++i)
        withWindow.setText(program_.window[i], texts[i]);
    withWindow.restore();
    plane_.Red = colour.R;
    plane_.Green = colour.G;
    plane_.Blue = colour.B;
    plane_.FrameColor = frameColour;
}

void WorldZoom::replayEntry(Entry& entry, const WindowTexts& texts)
{
    // The entry keeps the new texts, so lastTexts() and the next zoom start from the window now
    // shown.
    for (std::size_t i = 0; i < texts.size(); ++i)
        entry.state.setText(program_.window[i], texts[i]);
    restore(entry.state, entry.colour, entry.frameColour, texts);
    // The pointer stays valid for the run because drawn() and cleared() leave entries_ untouched
    // during a replay.
    replayed_ = &entry;
    if (entry.command < 0) {
        putErasedPictureBack();
    } else {
        QStringList boxes;
        const BoxMemory memory(boxes, &entry.boxes);
        program_.run(entry.command);
    }
    replayed_ = nullptr;
}

void WorldZoom::replayWith(const WindowTexts& texts)
{
    // Replaying overwrites the panel and the plane's colours, so the user's present ones are saved
    // here and put back on both the normal and the throwing path.
    const Entry user = entryNow(-1);
    {
        FlagWhile replaying(replaying_);
        abandon_ = false;
        try {
            for (Entry& entry : entries_) {
                replayEntry(entry, texts);
                // A newer zoom is waiting, so drawing the remaining entries in this window would
                // be wasted.
                if (abandon_)
                    break;
            }
        } catch (...) {
            replayed_ = nullptr;
            restore(user.state, user.colour, user.frameColour, texts);
            throw;
        }
        // The fields the user sees, with the new window.
        restore(user.state, user.colour, user.frameColour, texts);
    }
    stoppedByZoom_ = false;
    // Posted rather than called, so the next replay starts after this one has returned.
    if (pending_)
        later(std::exchange(pending_, {}));
}
