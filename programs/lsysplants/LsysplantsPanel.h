#pragma once

#include "plane/Plane.h"
#include "programs/lsysplants/LSystem.h"
#include "ui/PlanePanel.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QLineEdit;
class QPushButton;
class QRadioButton;
class SpinEdit;

// What one drawing reads from the panel, after the world window.
struct DrawingFields {
    std::string Axiom, RuleF, RuleG;
    double Factor = 0;
    double Delta = 0;
    int n = 0;
    double Amplitude = 0;
};

// The control panel of the L-system plants (form TForm1, "Control Panel"): the fields of
// an L-system, five presets, and Draw, Stop, Clear, Exit. The plane window Draw2D is
// created with the panel and lives as long as it.
class TForm1 : public PlanePanel<Plane> {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    // Set by Stop, cleared when a drawing starts, tested before every character.
    bool StopRequested = false;

    // Handlers, named after the form events that run them.
    void SetDraw2D();
    void Button1Click();  // Draw
    void Button2Click();  // Stop
    void Button3Click();  // Clear
    void Button4Click();  // Exit
    // Grow: levels 0 to n one after another, each over the picture as it was before, at
    // the step length of level n, with the pause between them; the last is the picture
    // Draw gives.
    void Grow();
    // The five presets' texts into the fields; each handler names its preset in the table.
    void RadioButton1Click() { showPreset(0); }
    void RadioButton2Click() { showPreset(1); }
    void RadioButton3Click() { showPreset(2); }
    void RadioButton4Click() { showPreset(3); }
    void RadioButton5Click() { showPreset(4); }
    void showPreset(int index);

    // The steps of a drawing.
    void readWindow();
    DrawingFields readFields();
    static std::string rewriteAxiom(std::string Axiom, const DrawingFields& fields);
    // Walks s with the turtle, drawing every step into the plane and letting the picture
    // grow on the screen; ends early when StopRequested is set.
    void TurtleDraw(const std::string& s, const TurtleSettings& settings);

    // How a pause between drawing steps is taken: through the event pump, so that Stop
    // works meanwhile and --no-wait makes it take no time. Tests replace it.
    std::function<void(int milliseconds)> pauseBetweenSteps;
    static constexpr int MaxPause = 5000;

    bool drawing() const { return drawing_; }
    const RandomGenerator& random() const { return random_; }

private:
    // A drawing runs: Draw and Grow wait for its end, which shows the picture.
    class DrawingScope {
    public:
        explicit DrawingScope(TForm1& form);
        ~DrawingScope();
        DrawingScope(const DrawingScope&) = delete;
        DrawingScope& operator=(const DrawingScope&) = delete;

    private:
        TForm1& form_;
    };

    void buildControls();
    void layOutControls();
    void connectHandlers();
    double readFormula(const QLineEdit* field);
    DrawingFields beginDrawing();
    int pauseMilliseconds() const;
    // The walk itself, with the generator it takes its values from; `segmentPause` after
    // every drawn segment.
    void walk(const std::string& s, const TurtleSettings& settings, RandomGenerator& random, int segmentPause);
    void showLevel(int level);

    QLineEdit* EditAxiom;
    QLineEdit* EditRuleF;
    QLineEdit* EditRuleG;
    QLineEdit* EditAngle;
    QLineEdit* EditLength;
    SpinEdit* SpinEdit1;
    QLineEdit* EditRandom;
    QLineEdit* EditX1;
    QLineEdit* EditX2;
    QLineEdit* EditY1;
    QLineEdit* EditY2;
    // Beside the design: the pause between drawing steps in ms (0: none, as designed).
    SpinEdit* EditPause;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QRadioButton* RadioButton5;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* ButtonGrow;

    // Lives as long as the program: the sequence continues from one drawing to the next.
    RandomGenerator random_;
    bool drawing_ = false;
};
