#pragma once

#include "plane/Plane.h"
#include "plane/PlaneView.h"
#include "plane/TextRenderer.h"
#include "ui/FramePacer.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
class QRubberBand;
class QScrollArea;
class LayerWidget;

// The plotting plane window Draw2D: a top-level window of the design the plane's profile
// names (caption, place, outer size, panel, one or two image layers, white). It shows the
// plane's bitmaps through QImages over their own rows: nothing is copied per frame. It is
// the plane's view and text renderer while it lives; the plane must outlive it.
//
//   plane = std::make_unique<Plane>(PlaneProfile::curveplot());
//   Draw2D = std::make_unique<PlaneWindow>(*plane);   // a top-level window, hidden
//   plane->SetPlaneSize(656, 652);          // sizes the picture and shows the window
//
// Any key pressed while it has the focus calls the plane's FormKeyDown (KeyAwaited :=
// false) and emits keyPressed(). Its objectName is "Draw2D" (the script mode's --key and
// --save-plane look for it).
//
// The picture is shown scaled for the screen only: by default it shrinks with a window
// too small for it and never grows beyond 100 %; the user can fit it to the window or the
// screen and zoom it (the context menu lists the keys). The bitmaps, saving and the
// coordinate line always work with the exact picture.
//
// Under the picture a status line shows the world coordinates of the picture pixel under
// the pointer (the plane's ScaleX/OffsetX, ScaleY/OffsetY as they are now, with as many
// decimals as one pixel resolves); it is empty while the pointer is elsewhere or the
// plane has no mapping yet. Ctrl+S saves the shown picture (PNG, 24-bit BMP or PDF), Ctrl+C
// copies it, Ctrl+P prints it.
// Closing the window hides it; F2 shows it again (addShowPictureShortcut, ui/PictureActions.h).
//
// A program that explores its world window (ui/WorldZoom.h) turns exploring on: then the
// wheel over the picture and drags in it are reported in picture pixels, a left drag
// zooms (a rubber band shows the rectangle), a right, middle or Shift+left drag pans, and
// a right click without a drag still opens the context menu.
enum class PictureDrag { Zoom, Pan };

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

    // TextRenderer: see drawBitmapText (ui/BitmapText.h).
    void drawText(Bitmap& target, int x, int y, const std::string& text, const TextStyle& style) override;

    // What the window shows: Image2 when it is visible over Image1, else Image1 (a copy).
    QImage shownPicture() const;
    const Bitmap& shownBitmap() const;
    // Writes the shown picture whole or not at all: a 24-bit BMP, or PNG when the name
    // ends in ".png". Returns why it could not be written; nothing when it was written.
    std::optional<QString> saveShownPicture(const QString& fileName) const;
    // Ctrl+S: asks for a file (PNG or BMP; a name without an extension takes the chosen
    // type's) and writes the shown picture; a failure shows the error box. The script's
    // --dialog answers the dialog.
    void saveWithDialog();
    // Ctrl+C: the shown picture on the clipboard, pixel for pixel (never the zoomed display).
    void copyToClipboard();
    // Ctrl+P: the shown picture through the print dialog, fit to the page (--dialog FILE.pdf
    // prints into a PDF file in a script).
    void printWithDialog();

    // The picture area as the design and the program give it, in picture pixels (the
    // window less its status line at 100 %). Resizing it sizes the window to match; on the
    // screen the window may be smaller, the picture then shown scaled down.
    QSize pictureSize() const { return area_; }
    void resizePicture(int width, int height);
    void resizePicture(QSize size) { resizePicture(size.width(), size.height()); }
    // What the window shows at 100 %: its panel (the design's, or the picture's once
    // SetPlaneSize gave it), never less than the picture area.
    QSize wantedPictureArea() const;
    // The window's size (not its frame) that shows the picture area at 100 % (on a screen
    // scaled by an uneven factor, at the crisp zoom below it: see naturalZoom).
    QSize windowSizeFor(QSize pictureArea) const;

    // --- Display (never the picture itself) -------------------------------------------
    double zoom() const { return zoom_; }
    void setZoom(double zoom);   // a fixed zoom; the window grows or shrinks to it within the screen
    void zoomIn();
    void zoomOut();
    void showActualSize();       // 100 %, the window back at its start-up place and size
    // 100 % on this screen: 1, except on a screen scaled by an uneven factor (a presentation
    // size of 150 %), where each picture pixel takes the whole number of device pixels
    // below it (1/1.5: one device pixel) rather than one and a half, unevenly.
    double naturalZoom() const;
    void fitToWindow();          // the picture follows the window's size, larger or smaller
    void fitToScreen();          // the window as large as the screen allows, the picture fit into it
    // A picture the program wants readable rather than whole: 100 %, scrolled in a window
    // smaller than it (set before start-up; the window then leaves its panel free).
    void keepActualSize();
    bool zoomIsChosen() const { return fit_ == Fit::fixed; }
    // Scrolls a picture larger than its window so that the picture pixel is in sight, with
    // room around it: the window follows what is being drawn.
    void followDrawing(QPoint pixel);
    // Shows the window again after the user closed it (F2), as it was.
    void showAgain();

    // The status line's text now ("x = 1.25; y = -0.50", or empty).
    QString pointerText() const;
    // The text for the pixel (px, py) of the shown picture under the plane's mapping now;
    // empty when the pixel is outside the picture or the mapping is not set.
    QString coordinatesAt(int px, int py) const;
    // A hint the status line shows instead of the coordinates while it is not empty
    // ("Press any key…" while a command waits for a key).
    void showWaitingHint(const QString& hint);
    // The parameter of the picture a command is drawing, at the status line's right end
    // ("k = 2.5", "level 3"); empty hides it. The picture itself is not touched.
    void showParameter(const QString& text);
    QString parameterText() const;

    // --- The world window under the mouse (ui/PlaneWindowMouse.cpp) --------------------
    void setExploring(bool on) { exploring_ = on; }
    bool exploring() const { return exploring_; }
    // The handlers of the mouse and of the script's --wheel and --drag, in picture pixels:
    // notches > 0 turn the wheel away from the user (zoom in).
    void turnWheel(QPoint pixel, int notches);
    void dragPicture(QPoint from, QPoint to, PictureDrag drag);

signals:
    void keyPressed();
    void wheelTurned(QPoint pixel, int notches);
    void pictureDragged(QPoint from, QPoint to, PictureDrag drag);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // How the zoom follows the window: shrinking only (the default), fitting both ways,
    // or not at all (a zoom the user chose).
    enum class Fit { shrinkToWindow, toWindow, fixed };

    QSize contentSize() const;
    void layOut();
    int statusLineHeight() const;
    QSize windowSizeAt(QSize shown) const;
    void resizeWithinScreen(QSize windowSize);
    void resizeForZoom(QSize windowSize);
    bool wouldCoverPanel() const;
    void raiseUnlessOverPanel();
    void pointerMoved(QWidget* widget, QPointF at);
    void showPointer(std::optional<QPoint> pixel);
    bool wheelZoom(QWheelEvent* event);
    // Exploring: the wheel, presses, moves and releases over the picture.
    bool pictureMouse(QObject* watched, QEvent* event);
    bool pictureWheel(QWheelEvent* event);
    bool picturePress(QMouseEvent* event);
    bool pictureMove(QMouseEvent* event);
    bool pictureRelease(QMouseEvent* event);
    std::optional<QPoint> picturePixelAt(QPointF inViewport) const;

    PlaneBase& plane_;
    QScrollArea* scroll_;
    QWidget* panel_;
    std::array<LayerWidget*, 2> layers_{};
    bool image2Visible_ = true;
    bool sized_ = false;   // SetPlaneSize has given the panel the picture's size
    QSize area_;           // the picture area in picture pixels
    double zoom_ = 1;
    Fit fit_ = Fit::shrinkToWindow;
    FramePacer syncPaints_{{}};   // one synchronous paint per display frame
    QLabel* statusLine_;
    QLabel* parameterLine_;   // on the status line, right-aligned
    std::optional<QPoint> pointer_;   // the picture pixel under the pointer
    QString waitingHint_;
    QString lastSaveFolder_;
    bool exploring_ = false;
    int wheelAngle_ = 0;   // eighths of a degree not yet a whole notch
    struct MouseDrag {
        QPointF start;     // in the viewport
        PictureDrag kind;
        Qt::MouseButton button;
        bool moved = false;
    };
    std::optional<MouseDrag> drag_;
    QRubberBand* band_ = nullptr;
};
