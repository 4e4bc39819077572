#pragma once

#include "plane/Plane.h"

#include <string>

// What the construction needs from the window it draws in.
class PuzzleHost {
public:
    virtual ~PuzzleHost() = default;
    virtual void showPlane() = 0;              // show the plane's new content now
    virtual void Pause(int milliseconds) = 0;  // an animation pause; takes no input
    virtual void WaitForKey() = 0;             // until a key is pressed in the plane window
};

// How the first frame of a moving stage treats the surface.
enum class FirstFrame {
    Erase,           // the frame curve is on the screen: erase it as in every frame
    NothingToErase,  // the screen holds no frame curve yet
    LoadBackground,  // the surface is replaced by the background file
};

// The animated construction of the Hilbert curve as a puzzle: in each of five steps the
// current curve A (the plane's Points1) shrinks to half its size, four copies of it are
// carried into the quarters of the square (two of them turned), collected quarter by
// quarter into the next curve B (the plane's Points2), joined by a trace, and shown on a
// grid. Curves hold n + 1 points: 4, 16, 64, 256, 1024, 4096.
//
// Every frame erases the previous one by drawing it again in not-xor mode. The picture of
// the copies placed so far is kept in the background file in the current folder between
// the stages of a step.
class HilbertPuzzle {
public:
    static constexpr int Steps = 5;
    static constexpr int FrameMilliseconds = 10;
    static constexpr int MovingFrames = 100;
    static constexpr const char* BackgroundFile = "podklad.bmp";

    HilbertPuzzle(Plane& plane, PuzzleHost& host);

    // The whole construction: set-up and five steps.
    void Peano();

    // --- The stages ------------------------------------------------------------------------
    void SetUp();
    void Step(int i);
    void Shrinking();
    void exactHalf();
    // Stages 3 and 7: the copy turns by frameAngle per frame, then is placed turned by
    // placedAngle (the order of its points reversed).
    void turnedCopy(double frameAngle, double placedAngle, FirstFrame first);
    // Stages 4 and 8: the turned copy on the screen moves by `frameStep` per frame; then
    // quarter `quarter` of B becomes that copy moved by `placement`.
    void movePlacedCopy(const WorldPoint& frameStep, const WorldPoint& placement, int quarter);
    // Stages 5 and 6: A itself moves, on the background of the quarters placed so far.
    void moveCurve(const WorldPoint& frameStep, const WorldPoint& placement, int quarter);
    void Joining(int i);
    void Result();

    // --- Own operations --------------------------------------------------------------------
    // The square grid of spacing d centred on the origin, in the current pen mode.
    void DrawGrid(double d);
    void drawCurve(const PointArray& curve);  // points 0 .. n in black
    // A frame: erase FrameCurve (see FirstFrame), draw NextCurve, show, pause; NextCurve
    // becomes FrameCurve.
    void Frame(FirstFrame start);

    PointArray& A() { return plane_.Points1; }
    PointArray& B() { return plane_.Points2; }

    int n = 3;               // the curve has n + 1 points
    double GridStep = 2.0;
    double TraceDelay = 500;  // milliseconds, used truncated
    PointArray FrameCurve, NextCurve, PlacedCopy;

private:
    void setPenMode(PenMode mode) { plane_.canvas().pen.mode = mode; }
    // Quarter q of B, drawn in dark red in copy mode, shown, kept in the background file;
    // then the wait for a key.
    void placeQuarter(int quarter);
    void copyCurve(PointArray& to, const PointArray& from) const;  // points 0 .. n

    Plane& plane_;
    PuzzleHost& host_;
    double shrunkGrid_ = 0;  // the grid spacing the shrinking stage left on the screen
};
