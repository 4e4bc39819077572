// The four drawing commands and the steps they share.
#include "CurveplotPanel.h"

#include "ImplicitGrid.h"
#include "Sampling.h"

#include "common/Fault.h"
#include "ui/CoordinateText.h"
#include "ui/EventPump.h"
#include "ui/FormulaErrors.h"
#include "ui/MessageBoxes.h"
#include "ui/SpinEdit.h"
#include "ui/Translation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr std::uint8_t AxisRed = 255, AxisGreen = 0, AxisBlue = 0;

std::string textOf(const QLineEdit* field) { return field->text().toStdString(); }

// 0.002 of the interval: the step of the graph in x and of the curves in t.
double fiveHundredth(double from, double to) { return checkedResult((static_cast<long double>(to) - from) * 0.002L); }

}  // namespace

// --- Steps shared by the drawing commands ------------------------------------------------

bool TControl_Panel::ReportError(QLineEdit* field, const Sample& sample)
{
    if (plane->ErrorText.empty())
        return false;
    showFormulaError(plane->ErrorText, field, plane->profile().language, this, sample);
    return true;
}

// The value is stored before the test, as the field's target keeps it.
bool TControl_Panel::ReadNumber(QLineEdit* field, double& value)
{
    value = evaluateField(field);
    return !ReportError(field);
}

bool TControl_Panel::readNumbers(std::initializer_list<NumberField> fields)
{
    for (const NumberField& f : fields)
        if (!ReadNumber(f.field, f.value))
            return false;
    return true;
}

double TControl_Panel::evaluateField(QLineEdit* field)
{
    return withFormulaOf(field, plane->profile().language,
                         [&] { return plane->EvaluateText(textOf(field), plane->ErrorText); });
}

void TControl_Panel::DrawAxesForMode()
{
    Plane& p = *plane;
    if (RadioButton1->isChecked()) {
        p.DrawAxisX(p.X1, p.X2, 0, AxisRed, AxisGreen, AxisBlue);
        p.DrawAxisY(p.Y1, p.Y2, 0, AxisRed, AxisGreen, AxisBlue);
        // Again over the grey grid lines that the y axis drew across it.
        p.DrawHorizontalLine(p.X1, p.X2, 0, AxisRed, AxisGreen, AxisBlue);
    } else if (RadioButton2->isChecked()) {
        const long double w = static_cast<long double>(p.X2) - p.X1;
        const long double h = static_cast<long double>(p.Y2) - p.Y1;
        const double left = checkedResult(p.X1 + w * 0.05L), right = checkedResult(p.X2 - w * 0.05L);
        const double bottom = checkedResult(p.Y1 + h * 0.05L), top = checkedResult(p.Y2 - h * 0.05L);
        p.DrawAxisX(left, right, bottom, AxisRed, AxisGreen, AxisBlue);
        p.DrawAxisY(bottom, top, left, AxisRed, AxisGreen, AxisBlue);
        p.DrawHorizontalLine(left, right, bottom, AxisRed, AxisGreen, AxisBlue);
    }
}

void TControl_Panel::showFrame()
{
    Draw2D->showParameter(tr("k = %1").arg(parameterValueText(plane->K)));
    plane->Repaint();
    emit frameShown();
    EventPump::processPendingEvents();
}

// The panel's extra pause (none by default) while the frame just shown stays on screen.
void TControl_Panel::pauseBeforeNextFrame()
{
    const int milliseconds = std::clamp(EditPause->value(), 0, MaxFramePause);
    if (milliseconds > 0)
        pauseBetweenFrames(milliseconds);
}

// The frame loop over k. The test of K against K2 follows the step, so the curve for K1 is
// always drawn; HK = 0 (or negative) runs until "stop", which is taken between frames.
void TControl_Panel::DrawCurveSystem(const CurveStep& curveStep)
{
    Plane& p = *plane;
    p.K = p.K1;
    double lastDrawnK;
    do {
        lastDrawnK = p.K;
        if (curveStep() == Step::EndCommand)
            return;
        showFrame();
        if (zoom->frameShown())
            StopRequested = true;
        if (StopRequested)
            return;
        if (nextSample(p.K, p.HK) <= p.K2) {
            pauseBeforeNextFrame();
            if (StopRequested)
                return;
        }
        if (CheckBox1->isChecked()) {
            // Not repainted now: the window keeps the frame until the next one is shown.
            p.ClearPlane(255, 255, 255);
            DrawAxesForMode();
        }
        p.K = nextSample(p.K, p.HK);
    } while (p.K <= p.K2);

    // A motion ends showing its last curve rather than the erased surface.
    if (CheckBox1->isChecked()) {
        p.K = lastDrawnK;
        if (curveStep() == Step::EndCommand)
            return;
        showFrame();
    }
}

// An empty or reversed window would make the graph's step zero or negative and the axes
// fail; it is refused before anything is drawn.
bool TControl_Panel::windowIsValid() { return acceptsWindow(WorldWindow{plane->X1, plane->X2, plane->Y1, plane->Y2}); }

// A window typed into the fields or chosen with the mouse: the same check, the same message.
bool TControl_Panel::acceptsWindow(const WorldWindow& window)
{
    if (window.x1 < window.x2 && window.y1 < window.y2)
        return true;
    showErrorBox(tr("Nepřípustné rozměry výstupního okna: musí platit x1 < x2 a y1 < y2."), this);
    return false;
}

// T1 = T2 makes the step of t zero, so the curve would never end.
bool TControl_Panel::intervalOfTIsValid()
{
    if (plane->T1 != plane->T2)
        return true;
    showErrorBox(tr("Nepřípustný interval parametru t: t1 = t2."), this);
    return false;
}

// Checked for every frame, since a command started between frames may change the step or
// the interval that this one goes on with.
bool TControl_Panel::samplingIsBounded(double start, double step, double end)
{
    if (samplingEnds(start, step, end))
        return true;
    showErrorBox(tr("Křivka by měla víc než %1 úseků: zvolte kratší interval.").arg(MaximumSegments), this);
    return false;
}

bool TControl_Panel::setWindowAndMotion()
{
    Plane& p = *plane;
    if (!readNumbers({{EditX1, p.X1},
                      {EditX2, p.X2},
                      {EditY1, p.Y1},
                      {EditY2, p.Y2},
                      {Editk1, p.K1},
                      {EditK2, p.K2},
                      {Edithk, p.HK}}))
        return false;
    if (!windowIsValid())
        return false;
    p.SetWindow(p.X1, p.X2, p.Y1, p.Y2);
    zoom->windowSet();
    return true;
}

// --- Graph of a function -----------------------------------------------------------------

void TControl_Panel::Funkce()
{
    const WorldZoom::Drawing drawing = zoom->drawing(GraphCommand);
    Plane& p = *plane;
    StopRequested = false;
    if (!setWindowAndMotion())
        return;
    p.HX = fiveHundredth(p.X1, p.X2);
    DrawAxesForMode();
    double a = 0, b = 0;
    if (!ReadNumber(EditDefX1, a) || !ReadNumber(EditDefX2, b))
        return;
    DrawCurveSystem([this, a, b] { return graphCurve(a, b); });
}

// Segments between the samples a, a + HX, ... up to the first sample beyond b; the formula
// is read from its field and evaluated afresh at both ends of every segment.
TControl_Panel::Step TControl_Panel::graphCurve(double a, double b)
{
    Plane& p = *plane;
    if (!samplingIsBounded(a, p.HX, b))
        return Step::EndCommand;
    p.X = a;
    do {
        p.P[1] = {p.X, evaluateField(EditFce)};
        if (ReportError(EditFce, sampleAtX(p.X)))
            return Step::EndCommand;
        p.X = nextSample(p.X, p.HX);
        p.P[2] = {p.X, evaluateField(EditFce)};
        if (ReportError(EditFce, sampleAtX(p.X)))
            return Step::EndCommand;
        p.DrawSegment(p.P[1], p.P[2], p.Red, p.Green, p.Blue);
    } while (p.X <= b);
    return Step::Continue;
}

// --- Parametric curve --------------------------------------------------------------------

void TControl_Panel::Param()
{
    const WorldZoom::Drawing drawing = zoom->drawing(ParametricCommand);
    drawCurveOverT(Editt1, Editt2, &TControl_Panel::parametricPoint);
}

// The parametric and the polar command: the window, the interval of t from the command's
// own fields, and k; then the system of curves traced over t.
void TControl_Panel::drawCurveOverT(QLineEdit* editT1, QLineEdit* editT2, PointAtT pointAt)
{
    Plane& p = *plane;
    StopRequested = false;
    if (!readNumbers({{EditX1, p.X1},
                      {EditX2, p.X2},
                      {EditY1, p.Y1},
                      {EditY2, p.Y2},
                      {editT1, p.T1},
                      {editT2, p.T2},
                      {Editk1, p.K1},
                      {EditK2, p.K2},
                      {Edithk, p.HK}}))
        return;
    if (!windowIsValid() || !intervalOfTIsValid())
        return;
    p.SetWindow(p.X1, p.X2, p.Y1, p.Y2);
    zoom->windowSet();
    DrawAxesForMode();
    p.HT = fiveHundredth(p.T1, p.T2);
    DrawCurveSystem([this, pointAt] { return traceOverT(pointAt); });
}

// The point (x(T), y(T)), each formula read from its field and followed by its test.
TControl_Panel::Step TControl_Panel::parametricPoint(WorldPoint& point)
{
    point.x = evaluateField(EditX);
    if (ReportError(EditX, sampleAtT(plane->T)))
        return Step::EndCommand;
    point.y = evaluateField(EditY);
    return ReportError(EditY, sampleAtT(plane->T)) ? Step::EndCommand : Step::Continue;
}

// Segments between the points of the curve at T1, T1 + HT, ... until T passes T2; the
// parametric and the polar command differ only in how a point is computed.
TControl_Panel::Step TControl_Panel::traceOverT(PointAtT pointAt)
{
    Plane& p = *plane;
    if (!samplingIsBounded(p.T1, p.HT, p.T2))
        return Step::EndCommand;
    p.T = p.T1;
    do {
        if ((this->*pointAt)(p.P[1]) == Step::EndCommand)
            return Step::EndCommand;
        p.T = nextSample(p.T, p.HT);
        if ((this->*pointAt)(p.P[2]) == Step::EndCommand)
            return Step::EndCommand;
        p.DrawSegment(p.P[1], p.P[2], p.Red, p.Green, p.Blue);
    } while (p.T <= p.T2);
    return Step::Continue;
}

// --- Curve in polar coordinates ----------------------------------------------------------

void TControl_Panel::Polar()
{
    const WorldZoom::Drawing drawing = zoom->drawing(PolarCommand);
    drawCurveOverT(Editt1_Pol, Editt2_pol, &TControl_Panel::polarPoint);
}

// The point r(T) (cos T, sin T); r is evaluated once for each coordinate. A negative r
// lands on the opposite side of the origin.
TControl_Panel::Step TControl_Panel::polarPoint(WorldPoint& point)
{
    Plane& p = *plane;
    const long double t = p.T;
    point.x = static_cast<double>(evaluateField(Edit_Polar) * std::cos(t));
    if (ReportError(Edit_Polar, sampleAtT(p.T)))
        return Step::EndCommand;
    point.y = static_cast<double>(evaluateField(Edit_Polar) * std::sin(t));
    return ReportError(Edit_Polar, sampleAtT(p.T)) ? Step::EndCommand : Step::Continue;
}

// --- Implicit curve ----------------------------------------------------------------------

void TControl_Panel::Implicit()
{
    const WorldZoom::Drawing drawing = zoom->drawing(ImplicitCommand);
    Plane& p = *plane;
    StopRequested = false;
    if (!setWindowAndMotion())
        return;
    // A motion starts with coordinate axes through the origin whatever the axis mode; the
    // erase between frames brings back only the axes of the mode.
    if (CheckBox1->isChecked()) {
        p.DrawAxisX(p.X1, p.X2, 0, AxisRed, AxisGreen, AxisBlue);
        p.DrawAxisY(p.Y1, p.Y2, 0, AxisRed, AxisGreen, AxisBlue);
    }
    DrawAxesForMode();
    p.HX = checkedResult((static_cast<long double>(p.X2) - p.X1) / p.Width());
    p.HY = checkedResult((static_cast<long double>(p.Y2) - p.Y1) / p.Height());
    // Compiled once for the whole command: an edit of the field during a motion has no effect.
    withFormulaOf(EditImpl, p.profile().language,
                  [&] { p.CompileExpression(textOf(EditImpl), p.ErrorText, p.Program); });
    if (ReportError(EditImpl))
        return;
    // The grid belongs to this run, so that a command started between frames has its own.
    ImplicitGrid grid(p.Width(), p.Height());
    DrawCurveSystem([this, &grid] {
        // A fault of the drawing is an overflow, which marks nothing in the formula.
        const GridFill fill =
            withFormulaOf(EditImpl, plane->profile().language, [&] { return drawImplicitCurve(*plane, grid); });
        if (fill == GridFill::EngineError) {
            ReportError(EditImpl, sampleAtXY(plane->X, plane->Y));
            return Step::EndCommand;
        }
        return Step::Continue;
    });
}
