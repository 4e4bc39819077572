#pragma once

#include <QFont>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;

// A small typeset formula: text, fractions with a bar, exponents and parentheses that
// grow with what they enclose. Built from the free functions below, e.g.
//   Row({Italic("s"), Text(" = "), Fraction(Text("4"), Text("1"))})
class FormulaNode {
public:
    struct Box {
        qreal width = 0;
        qreal ascent = 0;   // above the baseline
        qreal descent = 0;  // below the baseline
    };

    virtual ~FormulaNode() = default;
    virtual Box measure(const QFont& font) const = 0;
    // Draws with the left end of the baseline at (x, baseline).
    virtual void draw(QPainter& painter, const QFont& font, qreal x, qreal baseline) const = 0;
};

using Formula = std::shared_ptr<const FormulaNode>;

Formula Text(const QString& text);    // upright: digits, operators
Formula Italic(const QString& text);  // variables
Formula Row(std::vector<Formula> parts);
Formula Fraction(Formula numerator, Formula denominator);
Formula Power(Formula base, Formula exponent);
Formula Parenthesized(Formula inner);

// A picture of a fixed pixel size showing one formula, centred, in the largest type that
// fits (up to `maximumPixelSize`), black on white. objectName is the control name.
class FormulaPicture : public QWidget {
public:
    FormulaPicture(Formula formula, int width, int height, int maximumPixelSize, QWidget* parent = nullptr);

    // The type size chosen for the picture's size (pixels).
    int pixelSize() const { return font_.pixelSize(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Formula formula_;
    QFont font_;
};
