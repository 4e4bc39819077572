#include "ui/PictureSaving.h"

#include "common/Fault.h"
#include "plane/BmpFile.h"
#include "ui/BitmapImage.h"
#include "ui/Dialogs.h"
#include "ui/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

bool savePicture(const Bitmap& picture, const QString& fileName)
{
    if (picture.width() == 0 || picture.height() == 0)
        return false;
    if (fileName.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        if (!wrapBitmap(picture).save(&file, "PNG"))
            return false;
        return file.commit();
    }
    try {
        writeBmp(fileName.toStdString(), picture);
        return true;
    } catch (const Fault&) {
        return false;
    }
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
    if (!savePicture(picture, fileName))
        showFaultBox(QCoreApplication::translate("PictureSaving", "Cannot write the picture \"%1\"").arg(fileName));
}
