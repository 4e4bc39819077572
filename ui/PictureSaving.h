#pragma once

#include "plane/Bitmap.h"

#include <QString>

#include <optional>

class QImage;
class QWidget;

// Every picture file goes through writeWholeFile: whole or not at all, whatever its format.

// Writes a picture: PNG when the name ends in ".png" (any case), else the exact 24-bit BMP.
// Returns why it could not be written (the system's reason); nothing when it was written.
std::optional<QString> savePicture(const Bitmap& picture, const QString& fileName);
std::optional<QString> savePng(const QImage& picture, const QString& fileName);

// The same; a failure throws Fault::input "Cannot write the picture "NAME": REASON".
void writePicture(const Bitmap& picture, const QString& fileName);

// Asks for a file through the save dialog ("PNG (*.png)" or "Bitmaps (*.bmp)"; a name
// without an extension takes the chosen type's, PNG in a script) and writes the picture;
// a file that cannot be written shows the error box with the reason. `folder` is where the
// dialog opens (the home folder when empty); it becomes the folder of the file written.
// The script's --dialog answers the dialog.
void savePictureWithDialog(const Bitmap& picture, QWidget* parent, QString& folder);
