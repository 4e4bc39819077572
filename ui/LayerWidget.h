#pragma once

#include "plane/Bitmap.h"

#include <QImage>
#include <QWidget>

// One image control of the plane window: paints its bitmap at the window's zoom. The
// bitmap is read through a QImage over its own rows, rewrapped whenever they moved, so
// nothing is copied per frame; only the rectangle being repainted is scaled.
//
// At whole factors (100 %, 200 %, 300 % …) every picture pixel becomes a crisp square
// (nearest neighbour). Elsewhere the picture is filtered: below 100 % nearest neighbour
// would drop whole rows and columns, so that one-pixel curves, grid lines and axis ticks
// break into dashes or vanish; between whole factors it would draw some pixels wider
// than their neighbours. Filtered, each line stays continuous and even.
class LayerWidget : public QWidget {
public:
    LayerWidget(const Bitmap& bitmap, QWidget* parent);

    const Bitmap& bitmap() const { return bitmap_; }
    void rewrap();
    // Places the control for a picture whose corner lies at `corner` (picture pixels) in
    // its panel, shown at `zoom`.
    void place(QPoint corner, double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Bitmap& bitmap_;
    QImage image_;
    double zoom_ = 1;
};
