#pragma once

// The plane's window as the plane sees it. ui/ implements it (PlaneWindow); the plane
// works without one (null view), as in the unit tests.
class PlaneView {
public:
    virtual ~PlaneView() = default;
    // Makes the window visible (SetPlaneSize does this).
    virtual void show() = 0;
    virtual void hide() = 0;
    // Makes what is drawn in the bitmap(s) visible now.
    virtual void repaint() = 0;
    // A layer's bitmap got a new size (SetPlaneSize, loadImage): its rows moved in memory
    // and the panel and image controls take the new size.
    virtual void imageResized() = 0;
    // Two-layer planes (levelsets, zeroset): shows or hides Image2 over Image1.
    virtual void setImage2Visible(bool visible) = 0;
};
