#include "ui/FormulaErrors.h"

#include "plane/ShortDecimal.h"
#include "plane/expression/Compile.h"
#include "plane/expression/Evaluate.h"
#include "plane/expression/FaultPosition.h"
#include "plane/expression/Translate.h"
#include "ui/Translation.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>

namespace {

QString shortNumber(double value) { return QString::fromStdString(shortestDecimal(value, '.')); }

bool saysMalformed(std::string_view error)
{
    return error == BadExpressionText || error == BadNumberText || error == EvaluationText::BadExpression;
}

// Spaces kept as the field shows them, which rich text would fold or break a line at.
QString visible(const QString& text) { return text.toHtmlEscaped().replace(u' ', QStringLiteral("&nbsp;")); }

// One line that the box does not break ("x =" on one line, its number on the next).
BoxDetail lineOf(const QString& text) { return {QStringLiteral("<p>%1</p>").arg(visible(text)), text}; }

// The formula's marked place, when it has one; the field gets the focus with the cursor there
// after the box.
struct MarkedField {
    QPointer<QLineEdit> field;
    int position = 0;
    BoxDetail detail;
};

std::optional<MarkedField> markedField(QLineEdit* field, FormulaLanguage language)
{
    if (!field)
        return std::nullopt;
    const std::optional<int> position = formulaFaultPosition(field->text(), language);
    if (!position)
        return std::nullopt;
    return MarkedField{field, *position, markedFormula(field->text(), *position)};
}

void putCursorAt(const MarkedField& marked)
{
    if (!marked.field)
        return;
    marked.field->setFocus(Qt::OtherFocusReason);
    marked.field->deselect();
    marked.field->setCursorPosition(marked.position);
}

// The last Fault that left withFormulaOf, by address: the guard catches that very object.
struct FaultNote {
    const Fault* fault = nullptr;
    QPointer<QLineEdit> field;
    FormulaLanguage language = FormulaLanguage::Standard;
};
FaultNote faultNote;

}  // namespace

std::optional<int> formulaFaultPosition(const QString& text, FormulaLanguage language)
{
    const QByteArray bytes = text.toUtf8();
    const std::optional<std::size_t> offset =
        formulaFaultPosition(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), language);
    if (!offset)
        return std::nullopt;
    // The core counts bytes of UTF-8; the field counts UTF-16 units.
    return static_cast<int>(QString::fromUtf8(bytes.constData(), static_cast<qsizetype>(*offset)).size());
}

BoxDetail markedFormula(const QString& formula, int position)
{
    const QString label = QCoreApplication::translate("FormulaErrors", "Chyba je na vyznačeném místě:");
    const QString marker = QStringLiteral("\u25B8");
    const QString before = formula.left(position);
    const QString rest = formula.mid(position);
    // The character at the place, a surrogate pair as one.
    const qsizetype atLength = !rest.isEmpty() && rest.front().isHighSurrogate() ? 2 : 1;
    const QString at = rest.left(atLength);
    const QString after = rest.mid(atLength);
    BoxDetail detail;
    detail.plainText = label + u' ' + before + marker + rest;
    detail.richText = QStringLiteral("<p>%1</p><p style=\"font-size:x-large\">%2"
                                     "<span style=\"color:#d00000\"><b>%3</b><u>%4</u></span>%5</p>")
                          .arg(label.toHtmlEscaped(), visible(before), marker, visible(at), visible(after));
    return detail;
}

BoxDetail sampleDetail(const Sample& sample)
{
    const QString first = shortNumber(sample.first);
    switch (sample.of) {
    case Sample::Of::Nothing: return {};
    case Sample::Of::X: return lineOf(QCoreApplication::translate("FormulaErrors", "v bodě x = %1").arg(first));
    case Sample::Of::T: return lineOf(QCoreApplication::translate("FormulaErrors", "pro t = %1").arg(first));
    case Sample::Of::XY:
        return lineOf(QCoreApplication::translate("FormulaErrors", "v bodě x = %1, y = %2")
                          .arg(first, shortNumber(sample.second)));
    }
    return {};
}

void showFormulaError(std::string_view error, QLineEdit* field, FormulaLanguage language, QWidget* parent,
                      const Sample& sample)
{
    const std::optional<MarkedField> marked =
        saysMalformed(error) ? markedField(field, language) : std::optional<MarkedField>();
    showErrorBox(engineText(error), parent, marked ? marked->detail : sampleDetail(sample));
    if (marked)
        putCursorAt(*marked);
}

void noteFormulaOfFault(const Fault& fault, QLineEdit* field, FormulaLanguage language)
{
    faultNote = FaultNote{&fault, field, language};
}

void showFaultBoxWithFormula(const QString& text, const Fault* fault)
{
    const FaultNote note = std::exchange(faultNote, FaultNote{});
    // Only the faults of a formula's form; an overflow of its values has nothing to mark.
    const bool ofForm =
        fault && (fault->kind() == FaultKind::RangeCheck || fault->kind() == FaultKind::IntegerOverflow);
    const std::optional<MarkedField> marked =
        ofForm && note.fault == fault ? markedField(note.field, note.language) : std::optional<MarkedField>();
    showFaultBox(text, marked ? marked->detail : BoxDetail{});
    if (marked)
        putCursorAt(*marked);
}
