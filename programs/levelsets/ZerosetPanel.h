#pragma once

#include "programs/levelsets/LevelPanel.h"

namespace zeroset {

// The control panel of zeroset: the curve f(x, y) = 0. Drawings collect in one picture
// until "Clear"; Image2 shows the picture and stays on top.
class TControl_Panel : public LevelPanel {
    Q_OBJECT
public:
    explicit TControl_Panel();

    // Creates the plane window: 700 x 700, both images white, where its design puts it.
    void SetDraw2D();
    // "Clear": both images white.
    void Button4Click();

protected:
    // "Draw" adds the axes and the curve f = 0 to the picture.
    void startPicture(Plane& plane) override;
    void drawLevels(Plane& plane, const PostfixProgram& program, BandGrid& grid) override;

private:
    QPushButton* Button4;  // "Clear"
};

}  // namespace zeroset
