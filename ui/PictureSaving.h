#pragma once

#include "plane/Bitmap.h"

#include <QString>

class QWidget;

// Writes a picture whole or not at all: PNG when the name ends in ".png" (any case), else
// the exact 24-bit BMP. False when it cannot be written.
bool savePicture(const Bitmap& picture, const QString& fileName);

// Asks for a file through the save dialog ("PNG (*.png)" or "Bitmaps (*.bmp)"; a name
// without an extension takes the chosen type's, PNG in a script) and writes the picture;
// a file that cannot be written shows the error box. `folder` is where the dialog opens
// (the home folder when empty); it becomes the folder of the file written. The script's
// --dialog answers the dialog.
void savePictureWithDialog(const Bitmap& picture, QWidget* parent, QString& folder);
