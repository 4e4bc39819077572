#pragma once

#include "common/Message.h"
#include "common/SixByteReal.h"
#include "plane/Color.h"
#include "plane/Plane.h"
#include "plane/WorldPoint.h"

#include <optional>
#include <string>

// What "Setting" reads from the panel besides the world window.
struct Course {
    double BaseRadius = 0;   // R
    double WheelRadius = 0;  // r
    double PenFactor = 0;    // p
    double N = 0;            // turns around the fixed circle
    SixByteReal ArcSpeed;    // arc rolled per step, in units of pi/20
};

// Why a course cannot be rolled, as the panel tells the user; nothing when it can. A zero
// radius would divide by zero in the step transform, a zero speed never ends a rolling.
std::optional<Message> courseRefusal(const Course& course);

// The circle of radius r that rolls on the fixed circle of radius R around the origin, with
// its pen at p * r from its centre: the program state of the rolling and the figures that
// it draws on the plane. Points carry w = 1 so that the transforms move them.
class RollingCircle {
public:
    explicit RollingCircle(Plane& plane) : plane_(plane) {}

    Plane& plane() { return plane_; }

    bool Inside = false;   // the circle rolls inside the fixed circle
    bool Positive = true;  // counter-clockwise travel
    double BaseRadius = 0, WheelRadius = 0, PenFactor = 0;
    SixByteReal ArcSpeed;

    WorldPoint BaseCentre{0, 0, 1};
    WorldPoint WheelCentre, WheelMark;  // the mark starts opposite the point of contact
    WorldPoint PrevTip, CurTip;         // where the trace ends so far, the tip just drawn
    WorldPoint NextCentre, NextMark;    // the position after the step being shown

    // The rolling under way: the signed arc per step (positive counter-clockwise) and the
    // signed arc rolled so far. Shared by a rolling started inside another one, so that
    // the outer one finds them where the inner one left them.
    double Step = 0;
    double Travelled = 0;

    void takeCourse(const Course& course);

    // The pen tip of a position: on the ray from the centre through the mark, p * r away.
    WorldPoint penTip(const WorldPoint& centre, const WorldPoint& mark) const;

    // The start position, with the point of contact at (R, 0); the trace starts at its pen.
    void placeAtStart();

    // The fixed circle (red, then green over it), the rolling circle at its start, all
    // two pixels wide in the copy mode; the not-xor mode afterwards.
    void drawStartFigure();

    // The rolling circle with its pen arm and the diameter across it, two pixels wide, and
    // the trace extended to its pen tip, one pixel wide. Drawn in the current pen mode.
    void DrawWheel(const WorldPoint& centre, const WorldPoint& mark, Color colour);

    // The rigid motion of one step of arc `step` from the current position.
    Matrix3 stepTransform(double step) const;

    static constexpr Color WheelColour{0, 170, 0};
    static constexpr Color TraceColour{0, 50, 50};
    static constexpr Color OrbitColour{0, 0, 200};  // the fixed circle during a rolling
    static constexpr Color EndColour{0, 0, 180};

private:
    Plane& plane_;
};

// One rolling: the steps of "Start" between the waits for the timer. All its state is the
// circle's, Step and Travelled included: a rolling started inside another one runs to its
// end, and the outer one then finds the arc rolled at its end too and ends after its step.
class Rolling {
public:
    explicit Rolling(RollingCircle& circle);

    double& Step;       // the circle's
    double& Travelled;  // the circle's

    // Draws the current position with the trace to it, and computes the next one.
    void showPosition();
    // Erases the current position, draws the fixed circle once more and moves on.
    void moveOn();
    // Whether the arcs rolled so far cover N turns, less a tenth of a step.
    bool Finished() const;
    void drawEndFigure();

private:
    RollingCircle& circle_;
    Plane& plane_;
};
