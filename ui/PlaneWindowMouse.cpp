#include "ui/PlaneWindow.h"

#include "ui/LayerWidget.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>
#include <QScrollArea>
#include <QWheelEvent>

#include <cmath>

// The world window under the mouse: what the wheel and drags over the picture mean while
// a program explores its window. Positions reach the viewport of the scroll area (the
// picture's own widgets ignore the mouse), where they are taken back to picture pixels.

namespace {

// One notch of a common wheel, in eighths of a degree.
constexpr int NotchAngle = 120;

// As PictureZoom::pictureCoordinate, left of and above the picture too.
int pictureAxis(double screen, double zoom) { return static_cast<int>(std::floor((std::floor(screen) + 0.5) / zoom)); }

}  // namespace

void PlaneWindow::turnWheel(QPoint pixel, int notches)
{
    if (notches != 0)
        emit wheelTurned(pixel, notches);
}

void PlaneWindow::dragPicture(QPoint from, QPoint to, PictureDrag drag) { emit pictureDragged(from, to, drag); }

// The picture pixel at a viewport position, outside the picture too (a pan may end there).
std::optional<QPoint> PlaneWindow::picturePixelAt(QPointF inViewport) const
{
    const Bitmap& picture = shownBitmap();
    const LayerWidget* shown = layers_[1] && &picture == &plane_.Image2() ? layers_[1] : layers_[0];
    if (!shown || picture.width() <= 0)
        return std::nullopt;
    const QPointF inLayer = inViewport - QPointF(panel_->pos() + shown->pos());
    return QPoint(pictureAxis(inLayer.x(), zoom_), pictureAxis(inLayer.y(), zoom_));
}

bool PlaneWindow::pictureMouse(QObject* watched, QEvent* event)
{
    // A right press opens the menu on some platforms: here a right drag pans, so the menu
    // waits for a release without a drag.
    if (event->type() == QEvent::ContextMenu)
        return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
    if (watched != scroll_->viewport())
        return false;
    switch (event->type()) {
    case QEvent::Wheel: return pictureWheel(static_cast<QWheelEvent*>(event));
    case QEvent::MouseButtonPress: return picturePress(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove: return pictureMove(static_cast<QMouseEvent*>(event));
    case QEvent::MouseButtonRelease: return pictureRelease(static_cast<QMouseEvent*>(event));
    default: return false;
    }
}

bool PlaneWindow::pictureWheel(QWheelEvent* event)
{
    // Ctrl+wheel scales the display, as without exploring.
    if (event->modifiers() & Qt::ControlModifier)
        return false;
    const std::optional<QPoint> pixel = picturePixelAt(event->position());
    const Bitmap& picture = shownBitmap();
    if (!pixel || pixel->x() < 0 || pixel->y() < 0 || pixel->x() >= picture.width() || pixel->y() >= picture.height())
        return false;
    // Fine-grained wheels send parts of a notch: they add up to whole ones.
    wheelAngle_ += event->angleDelta().y();
    const int notches = wheelAngle_ / NotchAngle;
    wheelAngle_ -= notches * NotchAngle;
    turnWheel(*pixel, notches);
    return true;
}

bool PlaneWindow::picturePress(QMouseEvent* event)
{
    const Qt::MouseButton button = event->button();
    if (drag_ || (button != Qt::LeftButton && button != Qt::RightButton && button != Qt::MiddleButton))
        return false;
    const bool pan = button != Qt::LeftButton || (event->modifiers() & Qt::ShiftModifier);
    drag_ = MouseDrag{event->position(), pan ? PictureDrag::Pan : PictureDrag::Zoom, button};
    return true;
}

bool PlaneWindow::pictureMove(QMouseEvent* event)
{
    if (!drag_)
        return false;
    const QPointF moved = event->position() - drag_->start;
    if (std::abs(moved.x()) + std::abs(moved.y()) >= QApplication::startDragDistance())
        drag_->moved = true;
    if (drag_->moved && drag_->kind == PictureDrag::Zoom) {
        if (!band_)
            band_ = new QRubberBand(QRubberBand::Rectangle, scroll_->viewport());
        band_->setGeometry(QRectF(drag_->start, event->position()).normalized().toRect());
        band_->show();
    }
    return false;
}

bool PlaneWindow::pictureRelease(QMouseEvent* event)
{
    if (!drag_ || event->button() != drag_->button)
        return false;
    const MouseDrag drag = *drag_;
    drag_.reset();
    if (band_)
        band_->hide();
    if (!drag.moved) {
        if (drag.button == Qt::RightButton && contextMenuPolicy() == Qt::ActionsContextMenu)
            QMenu::exec(actions(), event->globalPosition().toPoint(), nullptr, this);
        return true;
    }
    const std::optional<QPoint> from = picturePixelAt(drag.start);
    const std::optional<QPoint> to = picturePixelAt(event->position());
    if (from && to)
        dragPicture(*from, *to, drag.kind);
    return true;
}
