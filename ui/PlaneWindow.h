#pragma once

#include "plane/Plane.h"
#include "plane/PlaneView.h"
#include "plane/TextRenderer.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <array>

class QScrollArea;
class LayerWidget;

// The plotting plane window Draw2D: a top-level window of the design the plane's profile
// names (caption, place, outer size, panel, one or two image layers, white). It shows the
// plane's bitmaps through QImages over their own rows: nothing is copied per frame. It is
// the plane's view and text renderer while it lives; the plane must outlive it.
//
//   plane = std::make_unique<Plane>(PlaneProfile::curveplot());
//   Draw2D = new PlaneWindow(*plane);      // a top-level window, hidden
//   plane->SetPlaneSize(656, 652);          // sizes the picture and shows the window
//
// Any key pressed while it has the focus calls the plane's FormKeyDown (KeyAwaited :=
// false) and emits keyPressed(). Its objectName is "Draw2D" (the script mode's --key and
// --save-plane look for it).
class PlaneWindow : public QWidget, public PlaneView, public TextRenderer {
    Q_OBJECT
public:
    explicit PlaneWindow(PlaneBase& plane, QWidget* parent = nullptr);
    ~PlaneWindow() override;

    PlaneBase& plane() { return plane_; }
    const PlaneBase& plane() const { return plane_; }

    // The colour around the picture (the window's client colour; white by design).
    void setBackgroundColor(Color color);

    // PlaneView. repaint() makes what is drawn visible: at most one synchronous paint per
    // display frame, the others are queued, so the last state always reaches the screen.
    void show() override;
    void hide() override;
    void repaint() override;
    void imageResized() override;
    void setImage2Visible(bool visible) override;

    // TextRenderer: DejaVu text over the bitmap's rows, without smoothing. The font height
    // means what the desktop's font height means: positive, the height of the text cell
    // in pixels; negative, the characters' height (the em) in pixels.
    void drawText(Bitmap& target, int x, int y, const std::string& text, const TextStyle& style) override;

    // What the window shows: Image2 when it is visible over Image1, else Image1 (a copy).
    QImage shownPicture() const;
    const Bitmap& shownBitmap() const;
    // Writes the shown picture whole or not at all: a 24-bit BMP, or PNG when the name
    // ends in ".png". False when it cannot be written.
    bool saveShownPicture(const QString& fileName) const;

signals:
    void keyPressed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();

    PlaneBase& plane_;
    QScrollArea* scroll_;
    QWidget* panel_;
    std::array<LayerWidget*, 2> layers_{};
    bool image2Visible_ = true;
    bool sized_ = false;   // SetPlaneSize has given the panel the picture's size
    QElapsedTimer sinceSyncPaint_;
};
