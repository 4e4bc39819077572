#include "ui/LayerWidget.h"

#include "ui/BitmapImage.h"
#include "ui/PictureZoom.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

LayerWidget::LayerWidget(const Bitmap& bitmap, QWidget* parent) : QWidget(parent), bitmap_(bitmap)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void LayerWidget::rewrap() { image_ = wrapBitmap(bitmap_); }

void LayerWidget::place(QPoint corner, double zoom)
{
    zoom_ = zoom;
    const QPoint at(static_cast<int>(std::floor(corner.x() * zoom)), static_cast<int>(std::floor(corner.y() * zoom)));
    setGeometry(QRect(at, PictureZoom::scaled(QSize(bitmap_.width(), bitmap_.height()), zoom)));
    rewrap();
}

void LayerWidget::paintEvent(QPaintEvent* event)
{
    if (image_.constBits() != bitmap_.data() || image_.width() != bitmap_.width() ||
        image_.height() != bitmap_.height()) {
        rewrap();
    }
    QPainter painter(this);
    const QRect area = event->rect();
    QRect shown;   // where the picture lies on the control
    // Crisp squares only where every picture pixel covers the same whole number of screen
    // pixels (also on a screen scaled for a presentation); filtered elsewhere.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !PictureZoom::isWhole(zoom_ * devicePixelRatioF()));
    if (image_.isNull()) {
        // nothing to show
    } else if (zoom_ == 1) {
        painter.drawImage(area, image_, area);
        shown = image_.rect();
    } else {
        // The picture pixels behind the area, with a margin so that the filter's edge
        // falls outside the area and neighbouring updates meet without a seam.
        const int left = static_cast<int>(std::floor(area.left() / zoom_)) - 2;
        const int top = static_cast<int>(std::floor(area.top() / zoom_)) - 2;
        const int right = static_cast<int>(std::ceil((area.right() + 1) / zoom_)) + 2;
        const int bottom = static_cast<int>(std::ceil((area.bottom() + 1) / zoom_)) + 2;
        const QRect source = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)).intersected(image_.rect());
        painter.setClipRect(area);
        painter.scale(zoom_, zoom_);
        painter.drawImage(QRectF(source), image_, QRectF(source));
        painter.resetTransform();
        shown = QRect(QPoint(0, 0), PictureZoom::scaled(image_.size(), zoom_));
    }
    // A picture resized without notice may leave part of the control bare: white there.
    const QRegion rest = QRegion(area).subtracted(QRegion(shown));
    for (const QRect& r : rest)
        painter.fillRect(r, Qt::white);
}
