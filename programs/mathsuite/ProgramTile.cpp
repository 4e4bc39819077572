/*
 * Draws one program as a wide button and measures itself from its font. iconSide(), padding() and
 * textArea() define the geometry that both the size functions and paintEvent() use, so a change to
 * one spacing must reach measuring and painting alike. The height depends on the width, because
 * the purpose wraps. Activation goes through the button's own click, while arrow keys are only
 * passed on as a signal.
 */
#include "ProgramTile.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>

ProgramTile::ProgramTile(const QString& programName, const QString& iconPath, QWidget* parent)
    : QAbstractButton(parent), programName_(programName), iconPath_(iconPath)
{
    // A stable name to find the tile by, such as "Open_curveplot".
    setObjectName(QStringLiteral("Open_") + programName);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt repaint on enter and leave, which the hover fill in paintEvent() relies on.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void ProgramTile::setTexts(const QString& title, const QString& purpose)
{
    title_ = title;
    purpose_ = purpose;
    setText(programName_ + QStringLiteral(" — ") + title);
    setAccessibleName(text());
    setAccessibleDescription(purpose);
    // A longer purpose may wrap into more lines, so the layout has to ask for the height again.
    updateGeometry();
    update();
}

QImage ProgramTile::iconImage(int side) const
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(iconPath_);
    // An icon that cannot be loaded leaves the image fully transparent, and the tile still works.
    if (renderer.isValid()) {
        QPainter painter(&image);
        renderer.render(&painter, QRectF(0, 0, side, side));
    }
    return image;
}

// Sizes follow the font, so that a larger desktop font (a projector) makes larger tiles.
int ProgramTile::iconSide() const { return fontMetrics().height() * 3; }

int ProgramTile::padding() const { return fontMetrics().height() * 2 / 3; }

QFont ProgramTile::nameFont() const
{
    QFont bigger = font();
    bigger.setPointSizeF(font().pointSizeF() * 1.2);
    return bigger;
}

// Leaves out the icon with a padding on both sides of it, and one padding at the right. With a
// font height of 18 the icon is 54 and the padding 12, so the text starts at 78.
QRect ProgramTile::textArea(const QRect& tile) const
{
    const int left = padding() * 2 + iconSide();
    return tile.adjusted(left, padding(), -padding(), -padding());
}

int ProgramTile::textHeight(int textWidth) const
{
    const QFontMetrics purposeMetrics = fontMetrics();
    // The height of 10000 is only room to wrap in; the result is the height really used. The width
    // is kept at 1 or more for tiles narrower than their icon and paddings.
    const QRect purposeBox =
        purposeMetrics.boundingRect(QRect(0, 0, std::max(textWidth, 1), 10000), Qt::TextWordWrap, purpose_);
    return QFontMetrics(nameFont()).height() + purposeMetrics.height() / 4 + purposeBox.height();
}

QSize ProgramTile::sizeHint() const
{
    // The three paddings are those textArea() takes away, which leaves exactly 46 average
    // characters for the text.
    const int width = fontMetrics().averageCharWidth() * 46 + iconSide() + padding() * 3;
    return {width, heightForWidth(width)};
}

QSize ProgramTile::minimumSizeHint() const
{
    // The height follows the width (heightForWidth); a minimum height taken at the narrowest
    // width would make the layout reserve room for purposes wrapped into many lines.
    const int width = fontMetrics().averageCharWidth() * 24 + iconSide() + padding() * 3;
    return {width, iconSide() + padding() * 2};
}

int ProgramTile::heightForWidth(int width) const
{
    // Only the width of this rectangle is read, so its height of 1000 has no effect.
    const int textWidth = textArea(QRect(0, 0, width, 1000)).width();
    return std::max(iconSide(), textHeight(textWidth)) + padding() * 2;
}

void ProgramTile::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colours = palette();
    const bool hovered = underMouse() && isEnabled();
    QColor fill = colours.color(QPalette::Base);
    if (isDown())
        fill = colours.color(QPalette::Highlight).lighter(160);
    else if (hovered)
        fill = colours.color(QPalette::Highlight).lighter(185);
    const QColor border = hasFocus() ? colours.color(QPalette::Highlight) : colours.color(QPalette::Mid);
    const qreal borderWidth = hasFocus() ? 2.5 : 1.0;
    // Moved in by half the pen's width, 1.25 when focused, so that the whole stroke falls inside
    // the widget instead of being clipped.
    const QRectF box = QRectF(rect()).adjusted(borderWidth / 2, borderWidth / 2, -borderWidth / 2, -borderWidth / 2);
    QPainterPath outline;
    outline.addRoundedRect(box, padding() * 0.6, padding() * 0.6);
    painter.fillPath(outline, fill);
    painter.setPen(QPen(border, borderWidth));
    painter.drawPath(outline);

    const qreal ratio = devicePixelRatioF();
    const int side = qRound(iconSide() * ratio);
    // Rendered in device pixels: an icon side of 54 at a ratio of 1.5 gives 81. The empty cache
    // has width 0, so the first paint fills it; later a new font size or screen ratio does.
    if (iconCache_.width() != side) {
        iconCache_ = iconImage(side);
        iconCache_.setDevicePixelRatio(ratio);
    }
    painter.drawImage(QPoint(padding(), (height() - iconSide()) / 2), iconCache_);

    const QRect text = textArea(rect());
    const QFontMetrics nameMetrics(nameFont());
    // The name stands out; the title follows it, and is shortened when the tile is narrow.
    painter.setPen(colours.color(QPalette::Text));
    QFont bold = nameFont();
    bold.setBold(true);
    painter.setFont(bold);
    const QString name = programName_ + QStringLiteral(" — ");
    painter.drawText(text.topLeft() + QPoint(0, nameMetrics.ascent()), name);
    // Measured in bold, as the name is drawn, so the title begins right after it.
    const int nameWidth = QFontMetrics(bold).horizontalAdvance(name);
    painter.setFont(nameFont());
    painter.drawText(text.topLeft() + QPoint(nameWidth, nameMetrics.ascent()),
                     nameMetrics.elidedText(title_, Qt::ElideRight, std::max(0, text.width() - nameWidth)));

    painter.setFont(font());
    // Darker than a placeholder: a projector washes light grey out.
    const QColor ink = colours.color(QPalette::Text);
    const QColor paper = colours.color(QPalette::Base);
    // Seven parts text colour to three parts base: black on white gives 255 × 3 / 10 = 76 in each
    // channel.
    painter.setPen(QColor((ink.red() * 7 + paper.red() * 3) / 10, (ink.green() * 7 + paper.green() * 3) / 10,
                          (ink.blue() * 7 + paper.blue() * 3) / 10));
    // The same offsets as in textHeight(); if they differ, the last line of the purpose can be cut
    // off.
    const QRect purposeBox = text.adjusted(0, nameMetrics.height() + fontMetrics().height() / 4, 0, 0);
    painter.drawText(purposeBox, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, purpose_);
}

void ProgramTile::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The Enter key of the number pad arrives with KeypadModifier. Other combinations go to
        // the base class, as does Space.
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            click();
            return;
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: emit moveRequested(event->key()); return;
    default: break;
    }
    QAbstractButton::keyPressEvent(event);
}
