#pragma once

#include "plane/Plane.h"
#include "ui/Dialogs.h"
#include "ui/PlaneWindow.h"
#include "ui/FormulaErrors.h"
#include "ui/WorldZoom.h"

#include <QWidget>

#include <functional>
#include <initializer_list>
#include <memory>

class ClickLabel;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class SpinEdit;

// The curve plotter's control panel: graphs y = f(x), parametric curves, curves r(t) in
// polar coordinates and implicit curves F(x, y) = 0, each for k = K1, K1 + HK, ... up to
// K2, on top of each other or as a motion. The controls keep their form names, which are
// also their objectNames. Every handler runs through the guard.
class TControl_Panel : public QWidget {
    Q_OBJECT
public:
    explicit TControl_Panel(QWidget* parent = nullptr);

    // The plotting plane and its window, made by Setting; the window goes first.
    std::unique_ptr<Plane> plane;
    std::unique_ptr<PlaneWindow> Draw2D;

    // Top row.
    QPushButton* Button4;           // "barva"
    ClickLabel* ColorIndicator;     // 65 x 25, filled with the drawing colour
    QPushButton* Button5;           // "stop"
    QPushButton* Button3;           // "vymaž"
    QPushButton* Button1;           // "ulož"
    QPushButton* Button2;           // "konec"
    // "graf funkce"
    QPushButton* ButtonF;
    QLineEdit* EditFce;
    QLineEdit* EditDefX1;
    QLineEdit* EditDefX2;
    // "křivka zadaná parametricky"
    QPushButton* ButtonX;
    QPushButton* ButtonY;
    QLineEdit* EditX;
    QLineEdit* EditY;
    QLineEdit* Editt1;
    QLineEdit* Editt2;
    // "křivka v polárních souřadnicích"
    QPushButton* ButtonR;
    QLineEdit* Edit_Polar;
    QLineEdit* Editt1_Pol;
    QLineEdit* Editt2_pol;
    // "křivka zadaná implicitně"; the x and y ranges are read by no command: the implicit
    // curve always covers the output window.
    QPushButton* Button0;
    QLineEdit* EditImpl;
    QLineEdit* EditIx1;
    QLineEdit* EditIx2;
    QLineEdit* EditIy1;
    QLineEdit* EditIy2;
    // "parametr pro systém křivek"
    QLineEdit* Editk1;
    QLineEdit* EditK2;
    QLineEdit* Edithk;
    QCheckBox* CheckBox1;           // "pohyb"
    // "rozměry výstupního okna"
    QLineEdit* EditX1;
    QLineEdit* EditX2;
    QLineEdit* EditY1;
    QLineEdit* EditY2;
    QRadioButton* RadioButton1;     // coordinate axes through the origin
    QRadioButton* RadioButton2;     // scales on the edge
    QRadioButton* RadioButton3;     // no axes
    // Bottom row, beside the design: an extra pause between frames (0: none, as designed)
    // so that a motion can be watched, and the help.
    SpinEdit* EditPause;
    QToolButton* HelpButton;

    ColorDialog ColorDialog1{this};
    SavePictureDialog SavePictureDialog1{this};

    // Zooming and panning the window with the mouse: it writes EditX1 .. EditY2 and replays
    // the commands drawn since "vymaž" (CurveZoom.cpp).
    std::unique_ptr<WorldZoom> zoom;
    enum Command { GraphCommand, ParametricCommand, PolarCommand, ImplicitCommand };

    // Cleared by every drawing command, set by "stop", tested after each frame.
    bool StopRequested = false;

    // How the pause between frames is taken: through the event pump, so that "stop" and
    // the other buttons work meanwhile and --no-wait makes it take no time. Tests replace it.
    std::function<void(int milliseconds)> pauseBetweenFrames;
    // The longest pause: "stop" is taken when a pause ends.
    static constexpr int MaxFramePause = 5000;

    // --- Commands (one per button) ------------------------------------------------------
    void Setting();
    void Funkce();
    void Param();
    void Polar();
    void Implicit();
    void Clear();
    void Finish();
    void ColorChange();
    void Save();
    void Button5Click();

signals:
    // A frame of a drawing command has been made visible (after its repaint).
    void frameShown();

private:
    enum class Step { Continue, EndCommand };
    // Draws one whole curve for the plane's current K.
    using CurveStep = std::function<Step()>;

    struct NumberField {
        QLineEdit* field;
        double& value;
    };

    // --- Steps shared by the drawing commands -------------------------------------------
    bool ReadNumber(QLineEdit* field, double& value);   // false: the command ends
    bool readNumbers(std::initializer_list<NumberField> fields);
    // Shows ErrorText, if any, as the message about the formula in `field`: a domain error
    // with the sample where it happened. True when there was an error.
    bool ReportError(QLineEdit* field, const Sample& sample = {});
    void DrawAxesForMode();
    void DrawCurveSystem(const CurveStep& curveStep);
    void showFrame();
    void pauseBeforeNextFrame();
    bool windowIsValid();
    bool acceptsWindow(const WorldWindow& window);
    void setUpWorldZoom();
    void runCommand(int command);
    // The window and motion fields read and checked, then the window set; false after a
    // refusal, which has been reported.
    bool setWindowAndMotion();
    bool intervalOfTIsValid();
    bool samplingIsBounded(double start, double step, double end);
    double evaluateField(QLineEdit* field);
    void paintColorIndicator();

    // --- Curve steps ----------------------------------------------------------------------
    Step graphCurve(double a, double b);
    using PointAtT = Step (TControl_Panel::*)(WorldPoint& point);
    void drawCurveOverT(QLineEdit* editT1, QLineEdit* editT2, PointAtT pointAt);
    Step traceOverT(PointAtT pointAt);
    Step parametricPoint(WorldPoint& point);
    Step polarPoint(WorldPoint& point);

    // --- Building the panel ---------------------------------------------------------------
    void buildControls();
    void layOutControls();
    void connectHandlers();
};
