#pragma once

#include "plane/Plane.h"
#include "ui/PlanePanel.h"

#include <QWidget>

#include <cstdint>
#include <memory>

class QPushButton;
class SpinEdit;

// The control panel of the Sierpinski triangle (form TControlPanel): the level, Draw and
// Exit. The plane window Draw2D ("Sierpinski Triangle") is created with the panel and
// lives as long as it.
class TControlPanel : public PlanePanel<Plane> {
    Q_OBJECT
public:
    static constexpr int MaximalLevel = 15;

    explicit TControlPanel(QWidget* parent = nullptr);

    // Handlers, named after the form events that run them.
    void Sierpinski();    // Draw
    void Button2Click();  // Exit

    // Fills the 3^L triangles of level L of the triangle P1, P2, P3 in black, depth
    // first: lower left, lower right, top.
    void SierpinskiStep(const WorldPoint& P1, const WorldPoint& P2, const WorldPoint& P3, std::uint8_t L);

    std::uint8_t readLevel() const;

private:
    void buildControls();
    void createAndShowPlane();

    SpinEdit* SpinEdit1;
    QPushButton* Button1;
    QPushButton* Button2;
};
