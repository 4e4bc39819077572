#include "ui/PictureSaving.h"

#include "common/Fault.h"
#include "plane/BmpFile.h"
#include "plane/WholeFile.h"
#include "ui/BitmapImage.h"
#include "ui/Dialogs.h"
#include "ui/MessageBoxes.h"
#include "ui/Translation.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <span>

namespace {

std::optional<QString> writeBytes(const QString& fileName, std::span<const std::uint8_t> bytes)
{
    if (const std::optional<Message> reason = writeWholeFile(fileName.toStdString(), bytes))
        return translated(*reason);
    return std::nullopt;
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
    return writeBytes(fileName, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                          static_cast<std::size_t>(bytes.size())));
}

std::optional<QString> savePicture(const Bitmap& picture, const QString& fileName)
{
    // An empty picture is no picture: the PNG writer refuses it with its own reason.
    const bool empty = picture.width() == 0 || picture.height() == 0;
    if (empty || fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive))
        return savePng(wrapBitmap(picture), fileName);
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
    SavePictureDialog dialog(parent);
    dialog.filter = png + QStringLiteral(";;") + bmp;
    dialog.initialDir = folder.isEmpty() ? QDir::homePath() : folder;
    if (!dialog.execute())
        return;
    QString fileName = dialog.fileName;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += dialog.selectedFilter == bmp ? QStringLiteral(".bmp") : QStringLiteral(".png");
    folder = QFileInfo(fileName).absolutePath();
    if (const std::optional<QString> reason = savePicture(picture, fileName))
        showFaultBox(translated(cannotWrite(fileName, *reason)));
}
