#include "ui/BitmapImage.h"

QImage wrapBitmap(const Bitmap& bitmap)
{
    if (bitmap.width() == 0 || bitmap.height() == 0)
        return {};
    // The const constructor: a painter on this image would detach it into a copy, which is
    // why the text renderer wraps its target through the writable overload instead.
    return QImage(bitmap.data(), bitmap.width(), bitmap.height(), static_cast<qsizetype>(bitmap.stride()),
                  QImage::Format_BGR888);
}
