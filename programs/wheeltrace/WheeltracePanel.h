#pragma once

#include "plane/Plane.h"
#include "programs/wheeltrace/RollingCircle.h"
#include "ui/PlanePanel.h"

#include <QWidget>

#include <memory>

class ClickLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;

// The control panel of the rolling circle (form TControl_Panel, "Control panel"): the world
// window, the course of the circle, the track bar that paces the rolling, and the buttons
// Setting, Start and Exit. The plane window Draw2D is created with the panel.
class TControl_Panel : public PlanePanel<Plane> {
    Q_OBJECT
public:
    explicit TControl_Panel(QWidget* parent = nullptr);

    RollingCircle& circle() { return *circle_; }

    // Set by the timer, cleared by WaitForTick.
    bool TickSeen = false;

    // Handlers, named after the form events that run them.
    void Setting();
    void SetY2();
    void SetUvnitr();
    void SetSmysl();
    void CircleDraw();
    void Exit();
    void Roll();
    void Timer1Timer();
    void WaitForTick();

    // How many times the timer has ticked, and how many steps rollings have made: a
    // rolling that keeps the timer's pace makes one step per tick.
    long long tickCount() const { return tickCount_; }
    long long stepCount() const { return stepCount_; }
    QTimer& timer() { return *Timer1; }

private:
    void buildControls();
    void layOutControls();
    void connectHandlers();

    // The steps of CircleDraw.
    struct WorldWindow {
        double X1, X2, Y1, Y2;
    };
    WorldWindow readWindow() const;
    Course readCourse() const;
    void eraseAndSetWindow(const WorldWindow& window);

    QPushButton* Button2;       // "Setting"
    QPushButton* Start_Button;  // "Start"
    QPushButton* Button1;       // "Exit"
    QLineEdit* EditX1;
    QLineEdit* EditX2;
    QLineEdit* EditY1;
    QLineEdit* EditY2;
    QLineEdit* EditR0;
    ClickLabel* StaticText3;  // "Circle out" / "Circle in"
    QLineEdit* EditR1;
    QLineEdit* EditP;
    QLineEdit* EditN;
    QLineEdit* EditV2;
    ClickLabel* StaticText19;  // " +" / " -"
    QSlider* TrackBar1;
    QTimer* Timer1;

    std::unique_ptr<RollingCircle> circle_;
    // A start figure has been drawn: there is a circle to roll.
    bool prepared_ = false;
    long long tickCount_ = 0;
    long long stepCount_ = 0;
};
