/*
 * Measures a formula as a tree of boxes and paints it centred in a widget of fixed size. For a
 * given font each node reports its width and its reach above and below the baseline, and a parent
 * combines the boxes of its children. Nodes store no sizes: draw works the layout out again, so it
 * must get the same font as measure or the parts drift from the space reserved for them. The
 * widget searches for its type size once, in the constructor, and paints with that font from then
 * on.
 */
#include "programs/numeric/FormulaPicture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace {

// Exponents are set smaller and raised; fractions keep the surrounding size so that the
// small digits of the series stay readable.
constexpr qreal ExponentScale = 0.7;
// Kept free on all four sides when the type size is chosen: a picture of 391 by 80 leaves 379 by
// 68 for the formula.
constexpr int PictureMargin = 6;

QFont scaled(const QFont& font, qreal factor)
{
    QFont result = font;
    // The floor of 6 pixels keeps nested exponents legible: 30 becomes 21, but 8 gives 6 and 6
    // stays 6. The font must have been sized in pixels, since Qt reports a pixel size of -1 for
    // one sized in points.
    result.setPixelSize(std::max(6, qRound(font.pixelSize() * factor)));
    return result;
}

class TextNode : public FormulaNode {
public:
    TextNode(QString text, bool italic) : text_(std::move(text)), italic_(italic) {}

    Box measure(const QFont& font) const override
    {
        // The ink's own height, not the font's line box, so that fractions and exponents
        // sit close to what they belong to.
        const QFontMetricsF metrics(styled(font));
        const QRectF ink = metrics.tightBoundingRect(text_);
        // The ink's top is negative above the baseline, hence the sign change. The x-height is the
        // least ascent, so a low mark such as a minus still takes the height of a letter, and ink
        // ending above the baseline counts as descent 0. The width is the advance, not the ink, so
        // that the spaces in " = " keep their room.
        return {metrics.horizontalAdvance(text_), std::max(-ink.top(), metrics.xHeight()),
                std::max<qreal>(ink.bottom(), 0)};
    }

    void draw(QPainter& painter, const QFont& font, qreal x, qreal baseline) const override
    {
        // The font stays set on the painter afterwards, so each text sets its own and relies on
        // nothing left by the one before.
        painter.setFont(styled(font));
        painter.drawText(QPointF(x, baseline), text_);
    }

private:
    QFont styled(const QFont& font) const
    {
        QFont result = font;
        result.setItalic(italic_);
        return result;
    }

    QString text_;
    bool italic_;
};

class RowNode : public FormulaNode {
public:
    explicit RowNode(std::vector<Formula> parts) : parts_(std::move(parts)) {}

    Box measure(const QFont& font) const override
    {
        // Widths add up, while ascent and descent are each the largest found, perhaps in different
        // parts: (10, 8, 2) and (20, 15, 1) give (30, 15, 2). An empty row measures zero.
        Box box;
        for (const Formula& part : parts_) {
            const Box partBox = part->measure(font);
            box.width += partBox.width;
            box.ascent = std::max(box.ascent, partBox.ascent);
            box.descent = std::max(box.descent, partBox.descent);
        }
        return box;
    }

    void draw(QPainter& painter, const QFont& font, qreal x, qreal baseline) const override
    {
        for (const Formula& part : parts_) {
            part->draw(painter, font, x, baseline);
            x += part->measure(font).width;
        }
    }

private:
    std::vector<Formula> parts_;
};

// The bar sits on the maths axis (half the height of an x above the baseline), the
// numerator above it and the denominator below it, each centred.
class FractionNode : public FormulaNode {
public:
    FractionNode(Formula numerator, Formula denominator)
        : numerator_(std::move(numerator)), denominator_(std::move(denominator))
    {
    }

    Box measure(const QFont& font) const override
    {
        const Layout layout = arrange(font);
        // The bar stands axis above the baseline, which adds to the ascent and takes from the
        // descent. With axis 4, gap 3 and both parts 10 up and 2 down, the box reaches 4 + 3 + 12
        // = 19 up and 3 + 12 - 4 = 11 down.
        return {layout.width, layout.axis + layout.gap + layout.top.descent + layout.top.ascent,
                layout.gap + layout.bottom.ascent + layout.bottom.descent - layout.axis};
    }

    void draw(QPainter& painter, const QFont& font, qreal x, qreal baseline) const override
    {
        const Layout layout = arrange(font);
        const qreal barY = baseline - layout.axis;
        // Painter coordinates grow downwards, so the numerator's baseline is lifted by its descent
        // and the denominator's is lowered by its ascent; each then ends exactly one gap from the
        // bar.
        numerator_->draw(painter, font, x + (layout.width - layout.top.width) / 2,
                         barY - layout.gap - layout.top.descent);
        denominator_->draw(painter, font, x + (layout.width - layout.bottom.width) / 2,
                           barY + layout.gap + layout.bottom.ascent);
        // Half the padding is left off at each end, so the bar is as long as the wider part and
        // two adjacent fractions do not join their bars.
        const qreal inset = layout.padding / 2;
        painter.save();
        painter.setPen(QPen(painter.pen().color(), layout.thickness, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(x + inset, barY), QPointF(x + layout.width - inset, barY));
        painter.restore();
    }

private:
    struct Layout {
        Box top;
        Box bottom;
        qreal width;
        qreal axis;
        qreal gap;
        qreal padding;
        qreal thickness;
    };

    Layout arrange(const QFont& font) const
    {
        const QFontMetricsF metrics(font);
        Layout layout;
        layout.top = numerator_->measure(font);
        layout.bottom = denominator_->measure(font);
        layout.padding = metrics.averageCharWidth() * 0.5;
        layout.width = std::max(layout.top.width, layout.bottom.width) + layout.padding;
        layout.axis = metrics.xHeight() / 2;
        layout.thickness = std::max<qreal>(1, font.pixelSize() / 14.0);
        // The gap runs from the middle of the bar and so includes its thickness: at 14 pixels the
        // bar is 1 and the gap 3.
        layout.gap = layout.thickness + std::max<qreal>(2, font.pixelSize() / 10.0);
        return layout;
    }

    Formula numerator_;
    Formula denominator_;
};

class PowerNode : public FormulaNode {
public:
    PowerNode(Formula base, Formula exponent) : base_(std::move(base)), exponent_(std::move(exponent)) {}

    Box measure(const QFont& font) const override
    {
        const Box baseBox = base_->measure(font);
        const Box exponentBox = exponent_->measure(scaled(font, ExponentScale));
        const qreal raise = this->raise(font, baseBox);
        // The pixel between base and exponent must match the one in draw. The descent is the
        // base's alone, because the exponent is raised.
        return {baseBox.width + exponentBox.width + 1, std::max(baseBox.ascent, raise + exponentBox.ascent),
                baseBox.descent};
    }

    void draw(QPainter& painter, const QFont& font, qreal x, qreal baseline) const override
    {
        const Box baseBox = base_->measure(font);
        base_->draw(painter, font, x, baseline);
        exponent_->draw(painter, scaled(font, ExponentScale), x + baseBox.width + 1, baseline - raise(font, baseBox));
    }

private:
    // The exponent's baseline sits a little below the top of its base, so that it reads
    // as attached to the whole base (a parenthesized fraction as well as a letter).
    static qreal raise(const QFont& font, const Box& baseBox)
    {
        const QFontMetricsF metrics(font);
        // The first value serves letters, the second tall bases. With an x-height of 10, a base 10
        // high raises the exponent by 9, and one 40 high by 34.5.
        return std::max(metrics.xHeight() * 0.9, baseBox.ascent - metrics.xHeight() * 0.55);
    }

    Formula base_;
    Formula exponent_;
};

// Parentheses drawn as curves as tall as their content, so that they can enclose a
// fraction as well as a short row of text.
class ParenthesizedNode : public FormulaNode {
public:
    explicit ParenthesizedNode(Formula inner) : inner_(std::move(inner)) {}

    Box measure(const QFont& font) const override
    {
        const Box innerBox = inner_->measure(font);
        const qreal extra = font.pixelSize() * 0.08;
        return {innerBox.width + 2 * width(font), innerBox.ascent + extra, innerBox.descent + extra};
    }

    void draw(QPainter& painter, const QFont& font, qreal x, qreal baseline) const override
    {
        const Box box = measure(font);
        const qreal w = width(font);
        // One pixel inside the measured box at top and bottom leaves room for the pen's width.
        const qreal top = baseline - box.ascent + 1;
        const qreal bottom = baseline + box.descent - 1;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(painter.pen().color(), std::max<qreal>(1.2, font.pixelSize() / 16.0)));
        painter.setBrush(Qt::NoBrush);
        drawCurve(painter, x + w * 0.8, x + w * 0.2, top, bottom);
        const qreal right = x + w + inner_->measure(font).width;
        drawCurve(painter, right + w * 0.2, right + w * 0.8, top, bottom);
        // Restored before the content is drawn, so that the pen width and brush of the curves do
        // not carry over into it.
        painter.restore();
        inner_->draw(painter, font, x + w, baseline);
    }

private:
    static qreal width(const QFont& font) { return font.pixelSize() * 0.38; }

    static void drawCurve(QPainter& painter, qreal endX, qreal bulgeX, qreal top, qreal bottom)
    {
        QPainterPath path(QPointF(endX, top));
        const qreal third = (bottom - top) / 3;
        // The control points lie a fifth of the height from each end. The curve covers three
        // quarters of the way to bulgeX: from 8 towards 2 it turns back at 3.5.
        path.cubicTo(QPointF(bulgeX, top + third * 0.6), QPointF(bulgeX, bottom - third * 0.6), QPointF(endX, bottom));
        painter.drawPath(path);
    }

    Formula inner_;
};

}  // namespace

Formula Text(const QString& text) { return std::make_shared<TextNode>(text, false); }

Formula Italic(const QString& text) { return std::make_shared<TextNode>(text, true); }

// Nodes are immutable and held by shared pointers, so one node may stand in several places of a
// formula.
Formula Row(std::vector<Formula> parts) { return std::make_shared<RowNode>(std::move(parts)); }

Formula Fraction(Formula numerator, Formula denominator)
{
    return std::make_shared<FractionNode>(std::move(numerator), std::move(denominator));
}

Formula Power(Formula base, Formula exponent)
{
    return std::make_shared<PowerNode>(std::move(base), std::move(exponent));
}

Formula Parenthesized(Formula inner) { return std::make_shared<ParenthesizedNode>(std::move(inner)); }

FormulaPicture::FormulaPicture(Formula formula, int width, int height, int maximumPixelSize, QWidget* parent)
    : QWidget(parent), formula_(std::move(formula)), font_(QStringLiteral("DejaVu Serif"))
{
    setFixedSize(width, height);
    // The largest type whose formula fits inside the margins.
    for (int size = maximumPixelSize; size >= 6; --size) {
        // Sizes are tried downwards, one pixel at a time, and the font keeps the first that fits.
        // If none does, it stays at 6 and the formula may overrun the margins. maximumPixelSize
        // must be at least 6 for any size to be set.
        font_.setPixelSize(size);
        const FormulaNode::Box box = formula_->measure(font_);
        if (box.width <= width - 2 * PictureMargin && box.ascent + box.descent <= height - 2 * PictureMargin)
            break;
    }
}

void FormulaPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    const FormulaNode::Box box = formula_->measure(font_);
    const qreal x = (width() - box.width) / 2;
    // Centres the whole height, then steps down by the ascent: a box 20 up and 10 down in a height
    // of 80 has its baseline at 25 + 20 = 45.
    const qreal baseline = (height() - box.ascent - box.descent) / 2 + box.ascent;
    formula_->draw(painter, font_, x, baseline);
}
