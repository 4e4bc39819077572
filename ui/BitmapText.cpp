#include "ui/BitmapText.h"

#include "ui/BitmapImage.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QFont fontFor(const TextStyle& style)
{
    QFont font(style.family.empty() ? QStringLiteral("DejaVu Sans") : QString::fromStdString(style.family));
    font.setItalic(style.italic);
    font.setStyleStrategy(QFont::NoAntialias);
    if (style.fontHeight < 0) {
        // A negative height is the characters' own height (the em), as the desktop's
        // default font of 8 points is -11.
        font.setPixelSize(-style.fontHeight);
        return font;
    }
    // A positive height is the height of the text cell (ascent + descent).
    const int cell = std::max(style.fontHeight, 1);
    font.setPixelSize(cell);
    const QFontMetrics first(font);
    const int measured = first.ascent() + first.descent();
    if (measured > cell)
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(cell * double(cell) / measured))));
    return font;
}

}  // namespace

void drawBitmapText(Bitmap& target, int x, int y, const std::string& text, const TextStyle& style)
{
    if (target.width() == 0 || target.height() == 0 || text.empty())
        return;
    // Over the rows themselves (the non-const constructor): the painter writes into them.
    QImage surface(target.data(), target.width(), target.height(), static_cast<qsizetype>(target.stride()),
                   QImage::Format_BGR888);
    const QFont font = fontFor(style);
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
