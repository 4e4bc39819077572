#pragma once

#include "plane/Plane.h"
#include "programs/levelsets/LevelCommands.h"
#include "ui/PlanePanel.h"
#include "ui/WorldZoom.h"

#include <QWidget>

#include <initializer_list>
#include <memory>
#include <string>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// What the control panels of levelsets and zeroset share: the formula, the "Levels" field,
// the world window under "Scale", the buttons "Draw", "Stop" and "Exit", the plane with
// its two images, and the stop flag. Each program's TControl_Panel lays them out, creates
// the plane (SetDraw2D) and draws (Construction).
class LevelPanel : public PlanePanel<Plane> {
    Q_OBJECT
public:
    PlaneWindow* planeWindow() const { return Draw2D.get(); }
    bool stopRequested() const { return StopRequested; }

    // "Draw": reads the panel, starts the picture, compiles the formula, sets the window and
    // draws the program's levels. A click meanwhile starts nothing inside it.
    void Construction();
    // "Stop": asks a running drawing to end after its current row.
    void SetStop();
    // "Exit": hides the plane window and ends the program at once.
    [[noreturn]] void Konec();

    // Zooming and panning the window with the mouse (LevelZoom.cpp).
    std::unique_ptr<WorldZoom> zoom;

protected:
    // `levelLabel` is the bold text after the formula ("=C", "=0").
    LevelPanel(const QString& defaultFormula, const QString& levelLabel, const WindowTexts& defaultWindow);

    // Creates the plane window with both images of the given size, filled white.
    void createPlane(const PlaneProfile& profile, int width, int height);

    // The program's own steps of Construction: what the picture starts from, and the
    // levels drawn over the grid (each row followed by continueDrawing).
    virtual void startPicture(Plane& plane) = 0;
    virtual void drawLevels(Plane& plane, const PostfixProgram& program, BandGrid& grid) = 0;

    // Lays the controls out and connects Draw, Stop and Exit; `buttons` in their order,
    // `showLevels` whether the field "Levels" is seen; `program` names the help page.
    void layOutControls(std::initializer_list<QPushButton*> buttons, bool showLevels, const QString& program);

    // Reading the panel: the window into the plane and the formula's text. Throws on a
    // window field that is not a plain decimal number, before anything is changed.
    std::string readPanel();

    // Compiles the formula; false after reporting a formula that does not compile.
    bool compileFormula(const std::string& formula, PostfixProgram& program);

    // Called after every row of samples: lets the panel's clicks in (so that "Stop" is
    // heard) and answers whether to go on.
    bool continueDrawing();

    // The window under the mouse, once the plane exists.
    void setUpWorldZoom();

    // True while a drawing runs: a click on "Draw" meanwhile is not started inside it,
    // since both would share the plane's variables.
    bool drawing_ = false;
    bool StopRequested = false;

    QPushButton* Button1;  // "Draw"
    QPushButton* Button3;  // "Stop"
    QPushButton* Button2;  // "Exit"
    QLineEdit* EditEq;
    QLineEdit* EditMaxLevels;
    QLineEdit* EditX1;
    QLineEdit* EditX2;
    QLineEdit* EditY1;
    QLineEdit* EditY2;

private:
    QLabel* levelLabel_;
    QLabel* maxLevelsLabel_;
};
