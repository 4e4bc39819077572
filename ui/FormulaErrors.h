#pragma once

#include "common/Fault.h"
#include "plane/expression/PostfixProgram.h"
#include "ui/MessageBoxes.h"

#include <QString>

#include <optional>
#include <string_view>

class QLineEdit;
class QWidget;

// Messages about formulas that say where: a malformed formula's box marks the place where
// the text stops being a formula and then puts the field's cursor there; a domain error's
// box says at which sample of the drawing it happened. The main text of every box stays
// the engine's own.

// Where the text stops being a formula, in the text's own characters (UTF-16 units, as
// QLineEdit counts them); nothing for a formula the engine runs.
std::optional<int> formulaFaultPosition(const QString& text, FormulaLanguage language);

// A line in the language of the run, then the formula with a marker at `position`.
BoxDetail markedFormula(const QString& formula, int position);

// The sample of a drawing where a domain error happened; cheap to make at every sample, it
// becomes a text only for a box.
struct Sample {
    enum class Of { Nothing, X, T, XY };
    Of of = Of::Nothing;
    double first = 0;
    double second = 0;
};
inline Sample sampleAtX(double x) { return {Sample::Of::X, x, 0}; }
inline Sample sampleAtT(double t) { return {Sample::Of::T, t, 0}; }
inline Sample sampleAtXY(double x, double y) { return {Sample::Of::XY, x, y}; }

// The sample in the language of the run ("at x = -9", in the shortest decimals that read
// back); empty for Of::Nothing.
BoxDetail sampleDetail(const Sample& sample);

// Shows the engine's error text about the formula in `field`. When the text says that the
// formula is malformed, the box marks where, and afterwards the field has the focus with
// the cursor there; for any other text (a domain error) the box adds `sample`.
void showFormulaError(std::string_view error, QLineEdit* field, FormulaLanguage language, QWidget* parent,
                      const Sample& sample = {});

// Remembers that `fault` left the evaluation of the formula in `field`.
void noteFormulaOfFault(const Fault& fault, QLineEdit* field, FormulaLanguage language);

// Runs `evaluate`, which compiles or evaluates the formula in `field`. A Fault leaving it
// (an operand missing: "Range check error") is noted with the field, so that the general
// error box of the handler's guard marks the place too (see showFaultBoxWithFormula).
template <typename Evaluate>
decltype(auto) withFormulaOf(QLineEdit* field, FormulaLanguage language, Evaluate&& evaluate)
{
    try {
        return evaluate();
    } catch (const Fault& fault) {
        noteFormulaOfFault(fault, field, language);
        throw;
    }
}

// For the guard, when `fault` ended a handler: shows the general error box for it, with
// the marked formula when withFormulaOf noted one for this fault and it is malformed, and
// then puts the field's cursor there. Forgets the note in any case.
void showFaultBoxWithFormula(const QString& text, const Fault* fault);
