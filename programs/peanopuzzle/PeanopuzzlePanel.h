#pragma once

#include "plane/Plane.h"
#include "programs/peanopuzzle/HilbertPuzzle.h"
#include "ui/PlanePanel.h"

#include <QWidget>

#include <memory>

class QPushButton;
class QToolButton;

// The control panel of the Hilbert curve puzzle (form TControlPanel): Draw and Exit. The
// plane window Draw2D is created with the panel and lives as long as it; the user
// advances the construction by pressing keys in it or in the panel.
class TControlPanel : public PlanePanel<Plane>, private PuzzleHost {
    Q_OBJECT
public:
    explicit TControlPanel(QWidget* parent = nullptr);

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
    void showPlane() override;
    void Pause(int milliseconds) override;
    void WaitForKey() override;

    QPushButton* Button1;
    QPushButton* Button2;
    QToolButton* HelpButton;

    bool constructing_ = false;
};
