#pragma once

#include "plane/Plane.h"
#include "plane/PlaneView.h"
#include "plane/TextRenderer.h"

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

#include <array>
#include <optional>

class QLabel;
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
//
// Under the picture a status line shows the world coordinates of the pixel under the
// pointer (the plane's ScaleX/OffsetX, ScaleY/OffsetY as they are now, with as many
// decimals as one pixel resolves); it is empty while the pointer is elsewhere or the
// plane has no mapping yet. The window is taller than the picture area by that line:
// size(), height() and resize() speak of the picture area, as the design's sizes do.
// Ctrl+S saves the shown picture through a save dialog (PNG or 24-bit BMP).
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
    // Ctrl+S: asks for a file (PNG or BMP; a name without an extension takes the chosen
    // type's) and writes the shown picture; a failure shows the error box. The script's
    // --dialog answers the dialog.
    void saveWithDialog();

    // The picture area (the window less the status line): what the design's sizes mean.
    // They hide QWidget's own, which count the status line too.
    QSize size() const;
    int height() const;
    void resize(int width, int height);
    void resize(const QSize& size);

    // The status line's text now ("x = 1.25; y = -0.50", or empty).
    QString pointerText() const;
    // The text for the pixel (px, py) of the shown picture under the plane's mapping now;
    // empty when the pixel is outside the picture or the mapping is not set.
    QString coordinatesAt(int px, int py) const;
    // A hint the status line shows instead of the coordinates while it is not empty
    // ("Press any key…" while a command waits for a key).
    void showWaitingHint(const QString& hint);

signals:
    void keyPressed();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void layOut();
    int statusLineHeight() const;
    void showPointer(std::optional<QPoint> pixel);

    PlaneBase& plane_;
    QScrollArea* scroll_;
    QWidget* panel_;
    std::array<LayerWidget*, 2> layers_{};
    bool image2Visible_ = true;
    bool sized_ = false;   // SetPlaneSize has given the panel the picture's size
    QElapsedTimer sinceSyncPaint_;
    QLabel* statusLine_;
    std::optional<QPoint> pointer_;   // the picture pixel under the pointer
    QString waitingHint_;
    QString lastSaveFolder_;
};
