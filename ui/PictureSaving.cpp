#include "ui/PictureSaving.h"

#include "common/Fault.h"
#include "plane/BmpFile.h"
#include "plane/WholeFile.h"
#include "ui/BitmapImage.h"
#include "ui/Dialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/Translation.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <span>

namespace {

std::optional<QString> writeBytes(const QString& fileName, std::span<const std::uint8_t> bytes)
{
    if (const std::optional<Message> reason = writeWholeFile(fileName.toStdString(), bytes))
        return translated(*reason);
    return std::nullopt;
}

std::optional<QString> writeBytes(const QString& fileName, const QByteArray& bytes)
{
    return writeBytes(fileName, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
}

QString planeText(const char* english) { return QCoreApplication::translate("Plane", english); }

// Pixels as they are: no smoothing, and an image in a PDF kept losslessly (Qt's PDF engine
// would store it as JPEG otherwise) and not marked for interpolation.
void setCrisp(QPainter& painter)
{
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
}

// The reason is already in the language of the run (it may be Qt's own text), so it travels
// as a literal.
Message cannotWrite(const QString& fileName, const QString& reason)
{
    return Message{"Plane",
                   SUITE_TRANSLATE_NOOP("Plane", "Cannot write the picture \"%1\": %2"),
                   {Message::literal(fileName.toStdString()), Message::literal(reason.toStdString())}};
}

}  // namespace

std::optional<QString> savePng(const QImage& picture, const QString& fileName)
{
    // Encoded in memory first, so that the file itself is written by the one checked path.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "PNG");
    if (picture.isNull() || !writer.write(picture))
        return writer.errorString();
    return writeBytes(fileName, bytes);
}

std::optional<QByteArray> pdfOf(const QImage& picture)
{
    if (picture.isNull())
        return std::nullopt;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // 72 dots an inch: a pixel is a point, so the page is the picture's size in whole points.
    writer.setResolution(72);
    writer.setPageLayout(QPageLayout(QPageSize(picture.size(), QString(), QPageSize::ExactMatch), QPageLayout::Portrait,
                                     QMarginsF()));
    writer.setCreator(QCoreApplication::applicationName());
    QPainter painter;
    if (!painter.begin(&writer))
        return std::nullopt;
    setCrisp(painter);
    painter.drawImage(QPoint(0, 0), picture);
    if (!painter.end())
        return std::nullopt;
    return bytes;
}

std::optional<QString> savePicture(const Bitmap& picture, const QString& fileName)
{
    // An empty picture is no picture: the PNG writer refuses it with its own reason.
    const bool empty = picture.width() == 0 || picture.height() == 0;
    if (empty || fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return savePng(wrapBitmap(picture), fileName);
    if (fileName.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        const std::optional<QByteArray> pdf = pdfOf(wrapBitmap(picture));
        if (!pdf)
            return planeText(QT_TRANSLATE_NOOP("Plane", "the PDF could not be made"));
        return writeBytes(fileName, *pdf);
    }
    return writeBytes(fileName, encodeBmp(picture));
}

void writePicture(const Bitmap& picture, const QString& fileName)
{
    if (const std::optional<QString> reason = savePicture(picture, fileName))
        Fault::input(cannotWrite(fileName, *reason));
}

void savePictureWithDialog(const Bitmap& picture, QWidget* parent, QString& folder)
{
    static const QString png = QStringLiteral(QT_TRANSLATE_NOOP("SavePictureDialog", "PNG (*.png)"));
    static const QString bmp = QStringLiteral(QT_TRANSLATE_NOOP("SavePictureDialog", "Bitmaps (*.bmp)"));
    static const QString pdf = QStringLiteral(QT_TRANSLATE_NOOP("SavePictureDialog", "PDF (*.pdf)"));
    SavePictureDialog dialog(parent);
    dialog.filter = png + QStringLiteral(";;") + bmp + QStringLiteral(";;") + pdf;
    dialog.initialDir = folder.isEmpty() ? QDir::homePath() : folder;
    if (!dialog.execute())
        return;
    QString fileName = dialog.fileName;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += dialog.selectedFilter == bmp   ? QStringLiteral(".bmp")
                    : dialog.selectedFilter == pdf ? QStringLiteral(".pdf")
                                                   : QStringLiteral(".png");
    folder = QFileInfo(fileName).absolutePath();
    if (const std::optional<QString> reason = savePicture(picture, fileName))
        showFaultBox(translated(cannotWrite(fileName, *reason)));
}

void copyPicture(const Bitmap& picture)
{
    // A copy: the clipboard keeps its image after the plane draws on.
    QGuiApplication::clipboard()->setImage(wrapBitmap(picture).copy());
}

namespace {

// The picture as large as the printable area allows, its aspect kept, at the area's top and
// centred across it; no smoothing, so each pixel stays a sharp square.
bool paintOnPage(QPrinter& printer, const QImage& picture)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = painter.viewport();
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    const QRect target(QPoint(page.x() + (page.width() - size.width()) / 2, page.y()), size);
    setCrisp(painter);
    painter.drawImage(target, picture);
    return painter.end();
}

// A PDF file is printed into a temporary file first and then written whole in its place.
std::optional<QString> printIntoFile(QPrinter& printer, const QImage& picture)
{
    const QString fileName = printer.outputFileName();
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return scratch.errorString();
    printer.setOutputFileName(scratch.filePath(QStringLiteral("print.pdf")));
    if (!paintOnPage(printer, picture))
        return planeText(QT_TRANSLATE_NOOP("Plane", "the PDF could not be made"));
    QFile printed(printer.outputFileName());
    if (!printed.open(QIODevice::ReadOnly))
        return printed.errorString();
    return writeBytes(fileName, printed.readAll());
}

}  // namespace

void printPicture(const Bitmap& picture, QWidget* parent)
{
    if (picture.width() == 0 || picture.height() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!executePrintDialog(printer, parent))
        return;
    const QImage image = wrapBitmap(picture);
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        const QString fileName = printer.outputFileName();
        if (const std::optional<QString> reason = printIntoFile(printer, image))
            showFaultBox(translated(cannotWrite(fileName, *reason)));
        return;
    }
    if (!paintOnPage(printer, image))
        showFaultBox(planeText(QT_TRANSLATE_NOOP("Plane", "The picture could not be printed.")));
}
