#pragma once

#include "plane/Bitmap.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QImage;
class QWidget;

// Every picture file goes through writeWholeFile: whole or not at all, whatever its format.

// Writes a picture: PNG when the name ends in ".png", PDF when it ends in ".pdf" (any case),
// else the exact 24-bit BMP. Returns why it could not be written (the system's reason);
// nothing when it was written.
std::optional<QString> savePicture(const Bitmap& picture, const QString& fileName);
std::optional<QString> savePng(const QImage& picture, const QString& fileName);

// The picture as a PDF document of one page exactly its size, one pixel a point, the image
// embedded pixel for pixel and marked to be shown without smoothing. Nothing for an empty
// picture.
std::optional<QByteArray> pdfOf(const QImage& picture);

// The same; a failure throws Fault::input "Cannot write the picture "NAME": REASON".
void writePicture(const Bitmap& picture, const QString& fileName);

// Asks for a file through the save dialog ("PNG (*.png)", "Bitmaps (*.bmp)" or "PDF (*.pdf)";
// a name without an extension takes the chosen type's, PNG in a script) and writes the
// picture; a file that cannot be written shows the error box with the reason. `folder` is
// where the dialog opens (the home folder when empty); it becomes the folder of the file
// written. The script's --dialog answers the dialog.
void savePictureWithDialog(const Bitmap& picture, QWidget* parent, QString& folder);

// The picture on the clipboard as an image, pixel for pixel.
void copyPicture(const Bitmap& picture);

// Prints the picture through the system's print dialog: as large as the printable page
// allows, its aspect kept, its pixels crisp. In a script the --dialog answer is a PDF file
// to print into ("cancel" or no answer prints nothing). A file printed into is written whole
// or not at all; a failure shows the error box with the reason.
void printPicture(const Bitmap& picture, QWidget* parent);
