#include "ui/PlaneWindow.h"

#include "common/Fault.h"
#include "plane/BmpFile.h"
#include "ui/Dialogs.h"
#include "ui/FrameRecorder.h"
#include "ui/Guard.h"
#include "ui/MessageBoxes.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QShortcut>
#include <QPaintEvent>
#include <QPainter>
#include <QSaveFile>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A QImage over a bitmap's own rows (B, G, R bytes, rows padded to 4): no copy is made.
QImage wrap(const Bitmap& bitmap)
{
    if (bitmap.width() == 0 || bitmap.height() == 0)
        return {};
    return QImage(bitmap.data(), bitmap.width(), bitmap.height(), static_cast<qsizetype>(bitmap.stride()),
                  QImage::Format_BGR888);
}

QImage wrapWritable(Bitmap& bitmap)
{
    if (bitmap.width() == 0 || bitmap.height() == 0)
        return {};
    return QImage(bitmap.data(), bitmap.width(), bitmap.height(), static_cast<qsizetype>(bitmap.stride()),
                  QImage::Format_BGR888);
}

QColor toQColor(Color c)
{
    return QColor(c.R, c.G, c.B);
}

// The design's outer size less a frame as the designing platform drew it (4 pixels on
// each side, a 19-pixel caption): the client area that the panel lives in.
constexpr int frameWidth = 8;
constexpr int frameHeight = 27;

// As many decimals as one pixel of `scale` pixels per unit resolves: 32.8 px per unit
// (a pixel is 0.03) gives 2, 1 px per unit gives 0.
int decimalsFor(long double scale)
{
    const long double digits = std::ceil(std::log10(std::fabs(scale)));
    return static_cast<int>(std::clamp<long double>(digits, 0, 15));
}

QString formatCoordinate(long double value, int decimals)
{
    const QLocale locale;   // the system's, as the fields use, unless a program set another
    QString text = std::fabs(value) < 1e15L ? locale.toString(static_cast<double>(value), 'f', decimals)
                                            : locale.toString(static_cast<double>(value), 'g', 6);
    // A value that rounds to zero is shown without a sign.
    bool onlyZeros = text.startsWith(u'-');
    for (qsizetype i = 1; i < text.size() && onlyZeros; ++i)
        onlyZeros = !text[i].isDigit() || text[i] == u'0';
    if (onlyZeros)
        text.remove(0, 1);
    return text;
}

}  // namespace

// One image control: paints its bitmap, rewrapping the rows whenever they moved.
class LayerWidget : public QWidget {
public:
    LayerWidget(const Bitmap& bitmap, QWidget* parent) : QWidget(parent), bitmap_(bitmap)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

    void rewrap() { image_ = wrap(bitmap_); }
    const Bitmap& bitmap() const { return bitmap_; }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        if (image_.constBits() != bitmap_.data() || image_.width() != bitmap_.width()
            || image_.height() != bitmap_.height()) {
            rewrap();
        }
        QPainter painter(this);
        const QRect area = event->rect();
        if (!image_.isNull())
            painter.drawImage(area, image_, area);
        // A picture resized without notice may leave part of the control bare: white there.
        const QRegion rest = QRegion(area).subtracted(QRegion(image_.rect()));
        for (const QRect& r : rest)
            painter.fillRect(r, Qt::white);
    }

private:
    const Bitmap& bitmap_;
    QImage image_;
};

PlaneWindow::PlaneWindow(PlaneBase& plane, QWidget* parent)
    : QWidget(parent, Qt::Window), plane_(plane), scroll_(new QScrollArea(this)), panel_(new QWidget),
      statusLine_(new QLabel(this))
{
    const PlaneWindowDesign& design = plane.profile().window;
    setObjectName(QStringLiteral("Draw2D"));
    setWindowTitle(QString::fromStdString(design.caption));
    setBackgroundColor(White);

    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(false);
    scroll_->setFocusPolicy(Qt::NoFocus);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setAutoFillBackground(false);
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
    statusLine_->setAccessibleName(QStringLiteral("Souřadnice"));
    layout->addWidget(statusLine_);
    panel_->setMouseTracking(true);
    panel_->installEventFilter(this);

    // The panel and images get no object names: a program's panel may have controls of
    // those names, and the script mode finds controls by name.
    for (int i = 0; i < plane.profile().layers && i < 2; ++i)
    {
        layers_[i] = new LayerWidget(i == 0 ? plane.Image1() : plane.Image2(), panel_);
        layers_[i]->setMouseTracking(true);
        layers_[i]->installEventFilter(this);
    }

    const int clientWidth = std::max(design.outerWidth - frameWidth, 1);
    const int clientHeight = std::max(design.outerHeight - frameHeight, 1);
    resize(clientWidth, clientHeight);
    move(design.left, design.top);
    setFocusPolicy(Qt::StrongFocus);

    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setContext(Qt::WindowShortcut);
    Guard::connect(save, &QShortcut::activated, this, &PlaneWindow::saveWithDialog);

    layOut();
    plane_.setView(this);
    plane_.setTextRenderer(this);
    sinceSyncPaint_.start();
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

void PlaneWindow::layOut()
{
    const PlaneWindowDesign& design = plane_.profile().window;
    const Bitmap& image1 = plane_.Image1();
    // The panel has its designed size until SetPlaneSize gives it the picture's size; an
    // image placed at (1, 1) then loses its last row and column behind the panel's edge,
    // as on the designing platform. The window keeps its size; scroll bars appear only
    // when the panel is larger than the window (seriescheck's design).
    const int panelWidth = sized_ ? image1.width() : design.panelWidth;
    const int panelHeight = sized_ ? image1.height() : design.panelHeight;
    for (int i = 0; i < 2; ++i) {
        if (LayerWidget* layer = layers_[i]) {
            const Bitmap& bitmap = i == 0 ? image1 : plane_.Image2();
            layer->setGeometry(design.imageLeft, design.imageTop, bitmap.width(), bitmap.height());
            layer->rewrap();
        }
    }
    panel_->resize(std::max(panelWidth, 1), std::max(panelHeight, 1));
    if (layers_[1])
        layers_[1]->setVisible(image2Visible_);
}

void PlaneWindow::show()
{
    QWidget::show();
    raise();
}

void PlaneWindow::hide()
{
    QWidget::hide();
}

void PlaneWindow::repaint()
{
    for (LayerWidget* layer : layers_)
        if (layer && layer->isVisible())
            layer->update();
    // One synchronous paint per display frame lets a growing picture grow on screen even
    // in a command that handles no events; the queued updates bring the last state.
    if (isVisible() && sinceSyncPaint_.elapsed() >= 15) {
        for (LayerWidget* layer : layers_)
            if (layer && layer->isVisible())
                layer->repaint();
        sinceSyncPaint_.restart();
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
    QImage surface = wrapWritable(target);
    if (surface.isNull() || text.empty())
        return;
    QFont font(style.family.empty() ? QStringLiteral("DejaVu Sans") : QString::fromStdString(style.family));
    font.setItalic(style.italic);
    font.setStyleStrategy(QFont::NoAntialias);
    if (style.fontHeight < 0) {
        // A negative height is the characters' own height (the em), as the desktop's
        // default font of 8 points is -11.
        font.setPixelSize(-style.fontHeight);
    } else {
        // A positive height is the height of the text cell (ascent + descent).
        const int cell = std::max(style.fontHeight, 1);
        font.setPixelSize(cell);
        const QFontMetrics first(font);
        const int measured = first.ascent() + first.descent();
        if (measured > cell)
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell * double(cell) / measured))));
    }

    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QPainter painter(&surface);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    if (style.background) {
        const QRect box(x, y, metrics.horizontalAdvance(string), metrics.ascent() + metrics.descent());
        painter.fillRect(box, toQColor(*style.background));
    }
    painter.setPen(toQColor(style.color));
    painter.drawText(QPoint(x, y + metrics.ascent()), string);
}

const Bitmap& PlaneWindow::shownBitmap() const
{
    if (layers_[1] && image2Visible_ && plane_.Image2().width() > 0)
        return plane_.Image2();
    return plane_.Image1();
}

QImage PlaneWindow::shownPicture() const
{
    return wrap(shownBitmap()).copy();
}

bool PlaneWindow::saveShownPicture(const QString& fileName) const
{
    const Bitmap& picture = shownBitmap();
    if (picture.width() == 0 || picture.height() == 0)
        return false;
    if (fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        if (!wrap(picture).save(&file, "PNG"))
            return false;
        return file.commit();
    }
    try {
        WriteBmp(fileName.toStdString(), picture);
        return true;
    } catch (const Fault&) {
        return false;
    }
}

void PlaneWindow::saveWithDialog()
{
    static const QString png = QStringLiteral("PNG (*.png)");
    static const QString bmp = QStringLiteral("Bitmaps (*.bmp)");
    SavePictureDialog dialog(this);
    dialog.filter = png + QStringLiteral(";;") + bmp;
    dialog.initialDir = lastSaveFolder_.isEmpty() ? QDir::homePath() : lastSaveFolder_;
    if (!dialog.execute())
        return;
    QString fileName = dialog.fileName;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += dialog.selectedFilter == bmp ? QStringLiteral(".bmp") : QStringLiteral(".png");
    lastSaveFolder_ = QFileInfo(fileName).absolutePath();
    if (!saveShownPicture(fileName))
        showFaultBox("Cannot write the picture \"" + fileName.toStdString() + "\"");
}

int PlaneWindow::statusLineHeight() const
{
    return statusLine_->maximumHeight();
}

QSize PlaneWindow::size() const
{
    return {width(), height()};
}

int PlaneWindow::height() const
{
    return std::max(QWidget::height() - statusLineHeight(), 0);
}

void PlaneWindow::resize(int width, int height)
{
    QWidget::resize(width, height + statusLineHeight());
}

void PlaneWindow::resize(const QSize& size)
{
    resize(size.width(), size.height());
}

QString PlaneWindow::pointerText() const
{
    return statusLine_->text();
}

QString PlaneWindow::coordinatesAt(int px, int py) const
{
    const Bitmap& picture = shownBitmap();
    if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height())
        return {};
    const long double scaleX = plane_.ScaleX, scaleY = plane_.ScaleY;
    if (scaleX == 0 || scaleY == 0 || !std::isfinite(scaleX) || !std::isfinite(scaleY)
        || !std::isfinite(plane_.OffsetX) || !std::isfinite(plane_.OffsetY))
        return {};
    // The world point that the plane's rounding maps to this very pixel.
    const long double x = (px - static_cast<long double>(plane_.OffsetX)) / scaleX;
    const long double y = (static_cast<long double>(plane_.OffsetY) - py) / scaleY;
    return QStringLiteral("x = %1; y = %2")
        .arg(formatCoordinate(x, decimalsFor(scaleX)), formatCoordinate(y, decimalsFor(scaleY)));
}

void PlaneWindow::showPointer(std::optional<QPoint> pixel)
{
    pointer_ = pixel;
    const QString text = !waitingHint_.isEmpty() ? waitingHint_ : pixel ? coordinatesAt(pixel->x(), pixel->y()) : QString();
    if (text != statusLine_->text())
        statusLine_->setText(text);
}

void PlaneWindow::showWaitingHint(const QString& hint)
{
    waitingHint_ = hint;
    showPointer(pointer_);
}

bool PlaneWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress: {
        auto* widget = static_cast<QWidget*>(watched);
        const QPointF at = static_cast<QMouseEvent*>(event)->position();
        // A move over a picture reaches the panel too, in whole pixels: the picture's
        // own, exact one counts.
        if (widget == panel_ && panel_->childAt(at.toPoint()))
            break;
        const QPoint inPanel = widget == panel_ ? QPoint(0, 0) : widget->pos();
        const Bitmap& picture = shownBitmap();
        const LayerWidget* shown = layers_[1] && &picture == &plane_.Image2() ? layers_[1] : layers_[0];
        const QPoint origin = shown ? shown->pos() : QPoint(0, 0);
        const int px = static_cast<int>(std::floor(at.x())) + inPanel.x() - origin.x();
        const int py = static_cast<int>(std::floor(at.y())) + inPanel.y() - origin.y();
        if (px >= 0 && py >= 0 && px < picture.width() && py < picture.height())
            showPointer(QPoint(px, py));
        else
            showPointer(std::nullopt);
        break;
    }
    case QEvent::Leave:
        if (watched == panel_)
            showPointer(std::nullopt);
        break;
    default:
        break;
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
