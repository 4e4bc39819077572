#include "ui/PlaneWindow.h"

#include "ui/BitmapImage.h"
#include "ui/BitmapText.h"
#include "ui/CoordinateText.h"
#include "ui/FrameRecorder.h"
#include "ui/LayerWidget.h"
#include "ui/PictureActions.h"
#include "ui/PictureSaving.h"
#include "ui/PictureZoom.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The design's outer size less a frame as the designing platform drew it (4 pixels on
// each side, a 19-pixel caption): the client area that the panel lives in.
constexpr int frameWidth = 8;
constexpr int frameHeight = 27;
// A display frame, at least: the least time between two synchronous paints.
constexpr std::chrono::milliseconds syncPaintInterval{15};

}  // namespace

PlaneWindow::PlaneWindow(PlaneBase& plane, QWidget* parent)
    : QWidget(parent, Qt::Window), plane_(plane), scroll_(new QScrollArea(this)), panel_(new QWidget),
      statusLine_(new QLabel(this))
{
    const PlaneWindowDesign& design = plane.profile().window;
    setObjectName(QStringLiteral("Draw2D"));
    setWindowTitle(QCoreApplication::translate("PlaneProfile", design.caption.c_str()));
    setBackgroundColor(White);

    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setAutoFillBackground(false);
    scroll_->viewport()->installEventFilter(this);
    panel_->setAutoFillBackground(false);
    scroll_->setWidget(panel_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(scroll_, 1);
    // The status line: fixed height, so that the picture area keeps its size.
    statusLine_->setFocusPolicy(Qt::NoFocus);
    statusLine_->setContentsMargins(4, 0, 4, 0);
    statusLine_->setFixedHeight(statusLine_->fontMetrics().height() + 6);
    statusLine_->setAccessibleName(QCoreApplication::translate("PlaneWindow", "Souřadnice"));
    layout->addWidget(statusLine_);
    // Inside the status line, so that the window's height and layout stay as they were.
    parameterLine_ = new QLabel(statusLine_);
    parameterLine_->setFocusPolicy(Qt::NoFocus);
    auto* statusRow = new QHBoxLayout(statusLine_);
    statusRow->setContentsMargins(0, 0, 4, 0);
    statusRow->addStretch(1);
    statusRow->addWidget(parameterLine_);
    panel_->setMouseTracking(true);
    panel_->installEventFilter(this);

    // The panel and images get no object names: a program's panel may have controls of
    // those names, and the script mode finds controls by name.
    for (int i = 0; i < plane.profile().layers && i < 2; ++i) {
        layers_[i] = new LayerWidget(i == 0 ? plane.Image1() : plane.Image2(), panel_);
        layers_[i]->setMouseTracking(true);
        layers_[i]->installEventFilter(this);
    }

    area_ = QSize(std::max(design.outerWidth - frameWidth, 1), std::max(design.outerHeight - frameHeight, 1));
    QWidget::resize(windowSizeFor(area_));
    move(design.left, design.top);
    setFocusPolicy(Qt::StrongFocus);
    addPictureActions(*this);

    layOut();
    plane_.setView(this);
    plane_.setTextRenderer(this);
    syncPaints_ = FramePacer({.interval = syncPaintInterval});
}

PlaneWindow::~PlaneWindow()
{
    plane_.setView(nullptr);
    plane_.setTextRenderer(nullptr);
}

void PlaneWindow::setBackgroundColor(Color color)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(color));
    setPalette(palette);
    setAutoFillBackground(true);
}

void PlaneWindow::show()
{
    QWidget::show();
    raiseUnlessOverPanel();
}

void PlaneWindow::hide() { QWidget::hide(); }

void PlaneWindow::showAgain()
{
    QWidget::show();
    raise();
    activateWindow();
}

void PlaneWindow::repaint()
{
    for (LayerWidget* layer : layers_)
        if (layer && layer->isVisible())
            layer->update();
    // One synchronous paint per display frame lets a growing picture grow on screen even
    // in a command that handles no events; the queued updates bring the last state.
    if (isVisible() && syncPaints_.due()) {
        for (LayerWidget* layer : layers_)
            if (layer && layer->isVisible())
                layer->repaint();
        syncPaints_.frameShown();
    }
    // The mapping may have changed under a resting pointer.
    if (pointer_)
        showPointer(pointer_);
    if (FrameRecorder::recording())
        FrameRecorder::offer(*this);
}

void PlaneWindow::imageResized()
{
    sized_ = true;
    layOut();
    QWidget::update();
}

void PlaneWindow::setImage2Visible(bool visible)
{
    image2Visible_ = visible;
    if (layers_[1])
        layers_[1]->setVisible(visible);
}

void PlaneWindow::drawText(Bitmap& target, int x, int y, const std::string& text, const TextStyle& style)
{
    drawBitmapText(target, x, y, text, style);
}

const Bitmap& PlaneWindow::shownBitmap() const
{
    if (layers_[1] && image2Visible_ && plane_.Image2().width() > 0)
        return plane_.Image2();
    return plane_.Image1();
}

QImage PlaneWindow::shownPicture() const { return wrapBitmap(shownBitmap()).copy(); }

std::optional<QString> PlaneWindow::saveShownPicture(const QString& fileName) const
{
    return savePicture(shownBitmap(), fileName);
}

void PlaneWindow::saveWithDialog() { savePictureWithDialog(shownBitmap(), this, lastSaveFolder_); }

void PlaneWindow::copyToClipboard() { copyPicture(shownBitmap()); }

void PlaneWindow::printWithDialog() { printPicture(shownBitmap(), this); }

int PlaneWindow::statusLineHeight() const { return statusLine_->maximumHeight(); }

QString PlaneWindow::pointerText() const { return statusLine_->text(); }

QString PlaneWindow::coordinatesAt(int px, int py) const
{
    const Bitmap& picture = shownBitmap();
    return coordinateText(plane_, picture.width(), picture.height(), px, py);
}

void PlaneWindow::showPointer(std::optional<QPoint> pixel)
{
    pointer_ = pixel;
    const QString text = !waitingHint_.isEmpty() ? waitingHint_
                         : pixel                 ? coordinatesAt(pixel->x(), pixel->y())
                                                 : QString();
    if (text != statusLine_->text())
        statusLine_->setText(text);
}

void PlaneWindow::showParameter(const QString& text)
{
    if (text == parameterLine_->text())
        return;
    parameterLine_->setText(text);
    // Shown at once, as the picture is: some commands handle no events until they end.
    if (isVisible()) {
        statusLine_->layout()->activate();
        parameterLine_->repaint();
    }
}

QString PlaneWindow::parameterText() const { return parameterLine_->text(); }

void PlaneWindow::showWaitingHint(const QString& hint)
{
    waitingHint_ = hint;
    showPointer(pointer_);
}

// The picture pixel under a pointer at `at` in `widget` (the panel or a layer), through
// the zoom back to the exact pixel.
void PlaneWindow::pointerMoved(QWidget* widget, QPointF at)
{
    const QPoint inPanel = widget == panel_ ? QPoint(0, 0) : widget->pos();
    const Bitmap& picture = shownBitmap();
    const LayerWidget* shown = layers_[1] && &picture == &plane_.Image2() ? layers_[1] : layers_[0];
    const QPoint origin = shown ? shown->pos() : QPoint(0, 0);
    const int sx = static_cast<int>(std::floor(at.x())) + inPanel.x() - origin.x();
    const int sy = static_cast<int>(std::floor(at.y())) + inPanel.y() - origin.y();
    const int px = sx < 0 ? -1 : PictureZoom::pictureCoordinate(sx, zoom_);
    const int py = sy < 0 ? -1 : PictureZoom::pictureCoordinate(sy, zoom_);
    if (px >= 0 && py >= 0 && px < picture.width() && py < picture.height())
        showPointer(QPoint(px, py));
    else
        showPointer(std::nullopt);
}

bool PlaneWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (exploring_ && pictureMouse(watched, event))
        return true;
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress: {
        auto* widget = static_cast<QWidget*>(watched);
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        // A move over a picture reaches the panel too, in whole pixels: the picture's
        // own, exact one counts.
        if (widget == scroll_->viewport() || (widget == panel_ && panel_->childAt(at.toPoint())))
            break;
        pointerMoved(widget, at);
        break;
    }
    case QEvent::Wheel:
        if (watched == scroll_->viewport() && wheelZoom(static_cast<QWheelEvent*>(event)))
            return true;
        break;
    case QEvent::Leave:
        if (watched == panel_)
            showPointer(std::nullopt);
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

bool PlaneWindow::event(QEvent* event)
{
    if (event->type() == QEvent::Leave)
        showPointer(std::nullopt);
    // Tab is a key like any other here, not a move of the focus.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            keyPressEvent(static_cast<QKeyEvent*>(event));
            return true;
        }
    }
    return QWidget::event(event);
}

void PlaneWindow::keyPressEvent(QKeyEvent* event)
{
    plane_.FormKeyDown();
    emit keyPressed();
    event->accept();
}
