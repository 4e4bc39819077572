#pragma once

#include "plane/Plane.h"
#include "programs/peanopuzzle/HilbertPuzzle.h"

#include <QWidget>

#include <memory>

class PlaneWindow;
class QPushButton;

// The control panel of the Hilbert curve puzzle (form TControlPanel): Draw and Exit. The
// plane window Draw2D is created with the panel and lives as long as it; the user
// advances the construction by pressing keys in it.
class TControlPanel : public QWidget, private PuzzleHost {
    Q_OBJECT
public:
    explicit TControlPanel(QWidget* parent = nullptr);
    ~TControlPanel() override;

    Plane& plane() { return *plane_; }
    PlaneWindow* Draw2D = nullptr;  // top-level; deleted before the plane

    // Handlers, named after the form events that run them.
    void SetDraw2D();
    void Peano();   // Draw: the whole construction
    void Finish();  // Exit

    bool constructing() const { return constructing_; }

private:
    // PuzzleHost
    void ShowPlane() override;
    void Pause(int milliseconds) override;
    void WaitForKey() override;

    QPushButton* Button1;
    QPushButton* Button2;

    std::unique_ptr<Plane> plane_;
    bool constructing_ = false;
};
