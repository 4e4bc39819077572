/*
 * Fills a label with one colour through a pixmap of its current size.
 */
#include "ui/ColorIndicator.h"

#include "ui/BitmapImage.h"

#include <QLabel>
#include <QPixmap>

void showColor(QLabel& indicator, Color colour)
{
    QPixmap filled(indicator.size());
    filled.fill(toQColor(colour));
    indicator.setPixmap(filled);
}
