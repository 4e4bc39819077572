#pragma once

#include "plane/Plane.h"
#include "programs/peanopuzzle/HilbertPuzzle.h"

#include <QWidget>

#include <memory>

class PlaneWindow;
class QPushButton;
class QToolButton;

// The control panel of the Hilbert curve puzzle (form TControlPanel): Draw and Exit. The
// plane window Draw2D is created with the panel and lives as long as it; the user
// advances the construction by pressing keys in it or in the panel.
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

    // What the plane window's status line says while the construction waits for a key.
    static QString waitingHint();

protected:
    // While the construction waits, a key pressed in the panel counts as one pressed in
    // the plane window.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // PuzzleHost
    void ShowPlane() override;
    void Pause(int milliseconds) override;
    void WaitForKey() override;

    QPushButton* Button1;
    QPushButton* Button2;
    QToolButton* HelpButton;

    std::unique_ptr<Plane> plane_;
    bool constructing_ = false;
};
