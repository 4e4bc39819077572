#pragma once

#include "programs/levelsets/LevelPanel.h"

namespace levelsets {

// The control panel of levelsets: the level curves f(x, y) = C for every multiple of 1/4.
// The zero level is found first and shown in Image2 while all levels are found.
class TControl_Panel : public LevelPanel {
    Q_OBJECT
public:
    explicit TControl_Panel();

    // Creates the plane window: 500 x 500, both images white, at 320, 40.
    void SetDraw2D();

protected:
    // "Draw" starts from a white picture: the axes, the zero level, then every level.
    void startPicture(Plane& plane) override;
    void drawLevels(Plane& plane, const PostfixProgram& program, BandGrid& grid) override;
};

}  // namespace levelsets
