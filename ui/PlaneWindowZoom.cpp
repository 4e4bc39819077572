#include "ui/PlaneWindow.h"

#include "ui/LayerWidget.h"
#include "ui/PictureZoom.h"
#include "ui/StartUpPlacement.h"
#include "ui/WindowPlacement.h"

#include <QScreen>
#include <QScrollArea>
#include <QWheelEvent>

#include <algorithm>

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

QSize PlaneWindow::windowSizeFor(QSize pictureArea) const
{
    return {pictureArea.width(), pictureArea.height() + statusLineHeight()};
}

void PlaneWindow::layOut()
{
    const QSize content = contentSize();
    const QSize room(width(), std::max(QWidget::height() - statusLineHeight(), 1));
    if (fit_ == Fit::shrinkToWindow)
        zoom_ = std::min(1.0, PictureZoom::fitting(content, room));
    else if (fit_ == Fit::toWindow)
        zoom_ = PictureZoom::fitting(content, room);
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
    resizeWithinScreen(windowSizeFor(fit_ == Fit::fixed ? PictureZoom::scaled(area_, zoom_) : area_));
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

void PlaneWindow::setZoom(double zoom)
{
    fit_ = Fit::fixed;
    zoom_ = std::clamp(zoom, PictureZoom::smallest, PictureZoom::largest);
    resizeWithinScreen(windowSizeFor(PictureZoom::scaled(contentSize(), zoom_)));
    layOut();
}

void PlaneWindow::zoomIn() { setZoom(PictureZoom::zoomedIn(zoom_)); }

void PlaneWindow::zoomOut() { setZoom(PictureZoom::zoomedOut(zoom_)); }

void PlaneWindow::showActualSize() { setZoom(1); }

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
        resizeWithinScreen(windowSizeFor(PictureZoom::scaled(contentSize(),
                                                             PictureZoom::fitting(contentSize(), room))));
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
