#include "ui/PlaneWindow.h"

#include "ui/LayerWidget.h"
#include "ui/PictureZoom.h"
#include "ui/StartUpPlacement.h"
#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QScrollArea>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

// How large the window shows its picture: the zoom, how it follows the window, and the
// window's size within the screen. None of it touches the picture.

QSize PlaneWindow::contentSize() const
{
    // The panel has its designed size until SetPlaneSize gives it the picture's size; an
    // image placed at (1, 1) then loses its last row and column behind the panel's edge,
    // as on the designing platform.
    const PlaneWindowDesign& design = plane_.profile().window;
    const Bitmap& image1 = plane_.Image1();
    const QSize panel = sized_ ? QSize(image1.width(), image1.height()) : QSize(design.panelWidth, design.panelHeight);
    return panel.expandedTo(QSize(1, 1));
}

QSize PlaneWindow::wantedPictureArea() const { return area_.expandedTo(contentSize()); }

double PlaneWindow::naturalZoom() const
{
    const double ratio = devicePixelRatioF();
    if (ratio <= 0 || PictureZoom::isWhole(ratio))
        return 1;
    return std::max(1.0, std::floor(ratio)) / ratio;
}

QSize PlaneWindow::windowSizeFor(QSize pictureArea) const
{
    // Rounded up: a window a fraction of a pixel short would show the picture filtered.
    const double zoom = naturalZoom();
    return windowSizeAt({static_cast<int>(std::ceil(pictureArea.width() * zoom)),
                         static_cast<int>(std::ceil(pictureArea.height() * zoom))});
}

QSize PlaneWindow::windowSizeAt(QSize shown) const { return {shown.width(), shown.height() + statusLineHeight()}; }

void PlaneWindow::layOut()
{
    const QSize content = contentSize();
    const QSize room(width(), std::max(QWidget::height() - statusLineHeight(), 1));
    if (fit_ == Fit::shrinkToWindow)
        zoom_ = std::min(naturalZoom(), PictureZoom::crispFitting(content, room, devicePixelRatioF()));
    else if (fit_ == Fit::toWindow)
        zoom_ = PictureZoom::crispFitting(content, room, devicePixelRatioF());
    // A fitted picture never needs scroll bars; a chosen zoom may.
    const Qt::ScrollBarPolicy bars = fit_ == Fit::fixed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    scroll_->setHorizontalScrollBarPolicy(bars);
    scroll_->setVerticalScrollBarPolicy(bars);
    const PlaneWindowDesign& design = plane_.profile().window;
    for (LayerWidget* layer : layers_)
        if (layer)
            layer->place(QPoint(design.imageLeft, design.imageTop), zoom_);
    panel_->resize(PictureZoom::scaled(content, zoom_).expandedTo(QSize(1, 1)));
    if (layers_[1])
        layers_[1]->setVisible(image2Visible_);
}

void PlaneWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void PlaneWindow::resizePicture(int width, int height)
{
    area_ = QSize(std::max(width, 0), std::max(height, 0));
    resizeWithinScreen(fit_ == Fit::fixed ? windowSizeAt(PictureZoom::scaled(area_, zoom_)) : windowSizeFor(area_));
}

// A window never grows beyond the screen's free area: what does not fit is shown scaled
// down (or, at a chosen zoom, scrolled), and a visible window stays whole on the screen.
void PlaneWindow::resizeWithinScreen(QSize windowSize)
{
    QScreen* screen = this->screen();
    if (!screen || !windowsArePlaced()) {
        QWidget::resize(windowSize);
        return;
    }
    const QMargins frame = frameMarginsOf(*this);
    const QRect free = screen->availableGeometry();
    const QRect wanted(frameGeometry().topLeft(), windowSize.grownBy(frame));
    const QRect placed = keepOnScreen(wanted, free);
    QWidget::resize(placed.size().shrunkBy(frame));
    if (isVisible())
        move(placed.topLeft());
}

// A zoomed window grows away from its panel: the panel's fields and buttons stay in sight.
void PlaneWindow::resizeForZoom(QSize windowSize)
{
    QScreen* screen = this->screen();
    const QWidget* panel = startUpPanel();
    if (!screen || !windowsArePlaced() || !panel || panel == this || !panel->isVisible()) {
        resizeWithinScreen(windowSize);
        return;
    }
    const QMargins frame = frameMarginsOf(*this);
    const QRect placed = placeGrownPicture(frameGeometry(), windowSize.grownBy(frame), panel->frameGeometry(),
                                           screen->availableGeometry());
    QWidget::resize(placed.size().shrunkBy(frame));
    if (isVisible())
        move(placed.topLeft());
}

bool PlaneWindow::wouldCoverPanel() const
{
    const QWidget* panel = startUpPanel();
    return panel && panel != this && panel->isVisible() && frameGeometry().intersects(panel->frameGeometry());
}

// Showing the picture brings it to the front, except over its panel: a command that shows
// it again and again (at every step of a drawing) would hide the panel's Stop and Exit.
void PlaneWindow::raiseUnlessOverPanel()
{
    if (!wouldCoverPanel())
        raise();
}

void PlaneWindow::setZoom(double zoom)
{
    fit_ = Fit::fixed;
    zoom_ = std::clamp(zoom, PictureZoom::smallest, PictureZoom::largest);
    resizeForZoom(windowSizeAt(PictureZoom::scaled(contentSize(), zoom_)));
    layOut();
}

void PlaneWindow::keepActualSize()
{
    fit_ = Fit::fixed;
    zoom_ = naturalZoom();
    layOut();
}

void PlaneWindow::followDrawing(QPoint pixel)
{
    const PlaneWindowDesign& design = plane_.profile().window;
    const auto shown = [this](int at) { return static_cast<int>(std::floor((at + 0.5) * zoom_)); };
    const QSize view = scroll_->viewport()->size();
    scroll_->ensureVisible(shown(pixel.x() + design.imageLeft), shown(pixel.y() + design.imageTop), view.width() / 4,
                           view.height() / 4);
}

void PlaneWindow::zoomIn() { setZoom(PictureZoom::zoomedIn(zoom_)); }

void PlaneWindow::zoomOut() { setZoom(PictureZoom::zoomedOut(zoom_)); }

// 100 % where the program started: a window that zooming moved or grew goes back.
void PlaneWindow::showActualSize()
{
    const std::optional<StartUpPlace> start = windowsArePlaced() ? startUpPlace(*this) : std::nullopt;
    if (!start) {
        setZoom(naturalZoom());
        return;
    }
    fit_ = Fit::fixed;
    zoom_ = naturalZoom();
    QWidget::resize(start->size);
    if (isVisible())
        move(start->frameCorner);
    layOut();
}

void PlaneWindow::fitToWindow()
{
    fit_ = Fit::toWindow;
    layOut();
}

void PlaneWindow::fitToScreen()
{
    fit_ = Fit::toWindow;
    if (QScreen* screen = this->screen()) {
        const QSize free = screen->availableGeometry().size().shrunkBy(frameMarginsOf(*this));
        const QSize room(free.width(), free.height() - statusLineHeight());
        resizeWithinScreen(windowSizeAt(
            PictureZoom::scaled(contentSize(), PictureZoom::crispFitting(contentSize(), room, devicePixelRatioF()))));
    }
    layOut();
}

bool PlaneWindow::wheelZoom(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier) || event->angleDelta().y() == 0)
        return false;
    if (event->angleDelta().y() > 0)
        zoomIn();
    else
        zoomOut();
    return true;
}
