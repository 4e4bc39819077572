/*
 * Checks how a plane's bitmap appears on screen at different zooms, and that showing it changes
 * neither the bitmap nor the picture that is saved. The zoom arithmetic is tested first with bare
 * numbers. The window tests then size a plane, mostly draw into its first image, choose a zoom and
 * compare what the window reports or what a grab of it shows. The size has to be set before
 * drawing, because the pattern runs over the bitmap's current width and height. The last tests
 * drive the window as a user does, with pointer moves, F2 and the zoom shortcuts.
 */
#include "plane/BmpFile.h"
#include "plane/Plane.h"
#include "tests/support/ImageColor.h"
#include "ui/PictureActions.h"
#include "ui/PictureZoom.h"
#include "ui/PlaneWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

constexpr Color Red{255, 0, 0};
constexpr Color Blue{0, 0, 255};

// An asymmetric pattern over the whole picture: every pixel's colour depends on its place,
// so a pixel shown in the wrong place or scaled wrongly shows.
void drawPattern(Bitmap& bitmap)
{
    // The remainders keep each channel within a byte: pixel (7, 24) gets red 259 % 256 = 3, green
    // 264 % 256 = 8 and blue 168.
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y,
                            Color{std::uint8_t(x * 37 % 256), std::uint8_t(y * 11 % 256), std::uint8_t((x * y) % 256)});
}

// The window is built on a reference to the plane, so the plane must be declared first: members
// are initialised in declaration order. The destructor body deletes the window before the plane
// member is destroyed, so the window does not outlive the plane it refers to.
struct Fixture {
    explicit Fixture(const PlaneProfile& profile)
        : plane(std::make_unique<Plane>(profile)), window(new PlaneWindow(*plane))
    {
    }
    ~Fixture() { delete window; }
    std::unique_ptr<Plane> plane;
    PlaneWindow* window;
};

// Where the picture's corner lies in the window (the panel sits at the window's corner
// while nothing is scrolled).
QPoint pictureCorner(const PlaneWindow& window, double zoom)
{
    const PlaneWindowDesign& design = window.plane().profile().window;
    // The casts cut off fractions: a corner designed at 1 lies at 2 for zoom 2, but at 0 for zoom
    // 0.5.
    return {static_cast<int>(design.imageLeft * zoom), static_cast<int>(design.imageTop * zoom)};
}

// Sends the move straight to the child widget under the point, without the real pointer. Delivery
// is synchronous, so a test can read the pointer text right after the call. If no child lies
// there, the assertion leaves only this helper and the calling test goes on.
void moveMouseTo(PlaneWindow& window, QPoint at)
{
    QWidget* under = window.childAt(at);
    ASSERT_NE(under, nullptr);
    // A mouse event carries its position in the receiver's own coordinates, so the window position
    // is converted first.
    const QPointF local = under->mapFrom(&window, QPointF(at));
    QMouseEvent move(QEvent::MouseMove, local, under->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(under, &move);
}

}  // namespace

TEST(PictureZoom, StepsRunThroughWholeSizesWithinTheLimits)
{
    EXPECT_DOUBLE_EQ(PictureZoom::zoomedIn(1), 1.25);
    EXPECT_DOUBLE_EQ(PictureZoom::zoomedOut(1), 0.75);
    EXPECT_DOUBLE_EQ(PictureZoom::zoomedIn(0.835), 1);   // from a fit back to 100 %
    EXPECT_DOUBLE_EQ(PictureZoom::zoomedOut(0.835), 0.75);
    EXPECT_DOUBLE_EQ(PictureZoom::zoomedIn(1.9995), 3);  // a fit just beside a step counts as it
    EXPECT_DOUBLE_EQ(PictureZoom::zoomedIn(2), 3);
    // At either limit a further step stays put, and the two checks after these start outside the
    // limits and must land on them.
    EXPECT_DOUBLE_EQ(PictureZoom::zoomedIn(PictureZoom::largest), PictureZoom::largest);
    EXPECT_DOUBLE_EQ(PictureZoom::zoomedOut(PictureZoom::smallest), PictureZoom::smallest);
    EXPECT_DOUBLE_EQ(PictureZoom::zoomedIn(100), PictureZoom::largest);
    EXPECT_DOUBLE_EQ(PictureZoom::zoomedOut(0.01), PictureZoom::smallest);
}

TEST(PictureZoom, FittingTakesTheTighterSideWithinTheLimits)
{
    // The width would allow 1280 / 900 = 1.42, the height only 753 / 900 = 0.84, so the height
    // decides.
    EXPECT_DOUBLE_EQ(PictureZoom::fitting({900, 900}, {1280, 753}), 753.0 / 900);
    EXPECT_DOUBLE_EQ(PictureZoom::fitting({500, 250}, {1000, 1000}), 2);
    EXPECT_DOUBLE_EQ(PictureZoom::fitting({10, 10}, {10000, 10000}), PictureZoom::largest);
    EXPECT_DOUBLE_EQ(PictureZoom::fitting({10000, 10000}, {10, 10}), PictureZoom::smallest);
    // An empty picture has no ratio to fit by, so the expected answer is actual size.
    EXPECT_DOUBLE_EQ(PictureZoom::fitting({0, 0}, {100, 100}), 1);
    // 1324 * 0.753 is 996.97 and becomes 996: sizes are rounded down, so a fitted picture does not
    // stick out of its area.
    EXPECT_EQ(PictureZoom::scaled({1324, 1000}, 753.0 / 1000), QSize(996, 753));
}

// A fit shows each picture pixel as a whole number of device pixels, or filtered below one:
// never 116 % or 177 % by nearest neighbour.
TEST(PictureZoom, FitsAtWholeFactorsOrFilteredBelowOne)
{
    struct Case {
        QSize content;
        QSize area;
        double deviceRatio;
        double expected;
    };
    // Expected zooms are in logical pixels. For 500 in 400 at ratio 2, the fit is 0.8, which is
    // 1.6 device pixels; rounded down to 1 and divided by the ratio, that gives 0.5.
    const Case cases[] = {
        {{500, 500}, {580, 600}, 1, 1},          // 116 %
        {{500, 500}, {885, 900}, 1, 1},          // 177 %
        {{500, 500}, {1000, 1001}, 1, 2},
        {{500, 250}, {1999, 1000}, 1, 3},        // a fit a hair short of 4: 3
        {{500, 500}, {400, 600}, 1, 0.8},        // filtered
        {{500, 500}, {400, 400}, 2, 0.5},        // 1.6 device pixels: 1
        {{500, 500}, {200, 200}, 2, 0.4},        // 0.8 device pixels: filtered
        {{100, 100}, {150, 150}, 1.5, 2 / 1.5},  // 2.25 device pixels: 2
        {{10, 10}, {10000, 10000}, 1, PictureZoom::largest},
    };
    for (const Case& c : cases) {
        const double zoom = PictureZoom::crispFitting(c.content, c.area, c.deviceRatio);
        EXPECT_DOUBLE_EQ(zoom, c.expected) << c.content.width() << " in " << c.area.width() << " at " << c.deviceRatio;
        const double device = zoom * c.deviceRatio;
        // The tolerance absorbs floating-point error, as 2 / 1.5 multiplied by 1.5 need not be
        // exactly 2.
        EXPECT_TRUE(device < 1 || std::abs(device - std::round(device)) < 1e-9) << device;
        const QSize shown = PictureZoom::scaled(c.content, zoom);
        EXPECT_TRUE(shown.width() <= c.area.width() && shown.height() <= c.area.height());
    }
    // A factor a hair off a whole number, such as 3.0000001, still counts as whole; 0.5 does not,
    // although it divides evenly.
    for (const auto& [scale, whole] : {std::pair{1.0, true}, std::pair{2.0, true}, std::pair{3.0000001, true},
                                       std::pair{1.25, false}, std::pair{1.5, false}, std::pair{0.5, false}})
        EXPECT_EQ(PictureZoom::isWhole(scale), whole) << scale;
}

TEST(PictureZoom, ScreenPixelsMapBackToTheExactPicturePixel)
{
    // The expected values follow the centre of the screen pixel, (screen + 0.5) / zoom rounded
    // down. Pixel 8 at zoom 3 gives 8.5 / 3 = 2.83, so 2; pixel 3 at zoom 0.5 gives 3.5 / 0.5 = 7,
    // where the pixel's left edge would give 6.
    EXPECT_EQ(PictureZoom::pictureCoordinate(0, 2), 0);
    EXPECT_EQ(PictureZoom::pictureCoordinate(1, 2), 0);
    EXPECT_EQ(PictureZoom::pictureCoordinate(2, 2), 1);
    EXPECT_EQ(PictureZoom::pictureCoordinate(8, 3), 2);
    EXPECT_EQ(PictureZoom::pictureCoordinate(9, 3), 3);
    EXPECT_EQ(PictureZoom::pictureCoordinate(7, 1), 7);
    EXPECT_EQ(PictureZoom::pictureCoordinate(3, 0.5), 7);
}

TEST(PlaneWindowDisplay, ZoomLeavesTheBitmapAndWhatIsSavedExact)
{
    Fixture f(PlaneProfile::curveplot());
    f.plane->SetPlaneSize(31, 17);
    drawPattern(f.plane->Image1());
    const Bitmap before = f.plane->Image1();
    QTemporaryDir dir;
    for (double zoom : {2.0, 0.5, 3.0, 1.0 / 3}) {
        f.window->setZoom(zoom);
        f.plane->Repaint();
        // Grabbing renders the window at once, so painting at this zoom has happened before the
        // bitmap is compared.
        f.window->grab();
        EXPECT_EQ(f.plane->Image1(), before) << zoom;
        const QString bmp = dir.filePath(QStringLiteral("z%1.bmp").arg(zoom));
        ASSERT_EQ(f.window->saveShownPicture(bmp), std::nullopt);
        Bitmap read;
        readBmp(bmp.toStdString(), read);
        EXPECT_EQ(read, before) << zoom;
        // The shown picture keeps the bitmap's own 31 x 17 pixels whatever the zoom; only the
        // drawing on screen is scaled.
        const QImage shown = f.window->shownPicture();
        ASSERT_EQ(shown.size(), QSize(31, 17));
        for (int y = 0; y < 17; ++y)
            for (int x = 0; x < 31; ++x)
                ASSERT_EQ(colorAt(shown, x, y), before.pixel(x, y)) << zoom << " at " << x << "," << y;
    }
    f.window->fitToWindow();
    f.window->grab();
    EXPECT_EQ(f.plane->Image1(), before);
}

TEST(PlaneWindowDisplay, AtTwoHundredPercentEachPixelIsACrispSquare)
{
    Fixture f(PlaneProfile::peanopuzzle());   // the image at (1, 1): the corner scales too
    f.plane->SetPlaneSize(40, 30);
    drawPattern(f.plane->Image1());
    f.window->setZoom(2);
    f.plane->Repaint();
    const QImage shown = f.window->grab().toImage();
    const QPoint corner = pictureCorner(*f.window, 2);
    ASSERT_EQ(corner, QPoint(2, 2));
    // The last row and column lie behind the panel's edge, as designed.
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 39; ++x) {
            const Color c = f.plane->Image1().pixel(x, y);
            // Each picture pixel must fill a 2 x 2 block without blending: pixel (3, 4) covers
            // columns 8 and 9 and rows 10 and 11, counted from the window's corner.
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    ASSERT_EQ(colorAt(shown, corner.x() + 2 * x + dx, corner.y() + 2 * y + dy), c)
                        << "pixel " << x << "," << y << " part " << dx << "," << dy;
        }
}

TEST(PlaneWindowDisplay, ByDefaultAPictureShrinksWithItsWindowButNeverGrows)
{
    Fixture f(PlaneProfile::familyplot());   // a 500 x 500 picture area
    f.plane->SetPlaneSize(500, 500);
    // The height the window needs with an empty picture; added to the sizes below, it leaves
    // exactly the intended height for the picture.
    const int status = f.window->windowSizeFor({0, 0}).height();
    EXPECT_DOUBLE_EQ(f.window->zoom(), 1);
    // The qualified call picks QWidget's own resize, whatever PlaneWindow declares under that
    // name. The width allows 250 / 500 = 0.5 and the height 400 / 500 = 0.8, so the width decides.
    f.window->QWidget::resize(250, 400 + status);
    EXPECT_DOUBLE_EQ(f.window->zoom(), 0.5);
    EXPECT_EQ(f.window->pictureSize(), QSize(500, 500));   // the design's, not the screen's
    f.window->QWidget::resize(1000, 1000 + status);
    // The area would allow zoom 2, but the default mode stops at actual size.
    EXPECT_DOUBLE_EQ(f.window->zoom(), 1);
    // Fitted to the window, it grows with it too; a chosen zoom stays.
    f.window->fitToWindow();
    EXPECT_DOUBLE_EQ(f.window->zoom(), 2);
    f.window->zoomOut();
    EXPECT_DOUBLE_EQ(f.window->zoom(), 1.5);
    // Fitting would give 300 / 500 = 0.6 here, so an unchanged 1.5 shows that the zoom step ended
    // the fitting.
    f.window->QWidget::resize(300, 300 + status);
    EXPECT_DOUBLE_EQ(f.window->zoom(), 1.5);
    f.window->showActualSize();
    EXPECT_DOUBLE_EQ(f.window->zoom(), 1);
}

TEST(PlaneWindowDisplay, BelowOneHundredPercentThinLinesStayVisible)
{
    Fixture f(PlaneProfile::familyplot());
    f.plane->SetPlaneSize(300, 300);
    f.plane->Image1().fillAll(White);
    for (int x = 0; x < 300; ++x)
        f.plane->Image1().setPixel(x, 151, Blue);   // a line on an odd row
    f.window->setZoom(0.5);
    f.plane->Repaint();
    const QImage shown = f.window->grab().toImage();
    // Every column of the line still darkens its row of the shown picture.
    for (int x = 0; x < 150; ++x) {
        // White has red 255 and the blue line red 0. Averaging the line with one white row gives
        // about 128, well under 200, while a scaler that skipped odd rows would leave 255. Row 151
        // lands near row 75, inside the range searched.
        int darkest = 255;
        for (int y = 70; y < 80; ++y)
            darkest = std::min(darkest, qRed(shown.pixel(x, y)));
        EXPECT_LT(darkest, 200) << "column " << x;
    }
}

TEST(PlaneWindowDisplay, CoordinatesFollowThePointerThroughTheZoom)
{
    Fixture f(PlaneProfile::peanopuzzle());   // image at (1, 1)
    f.plane->SetPlaneSize(50, 40);
    f.plane->SetWindow(0, 50, 0, 40);   // one unit per pixel
    f.window->show();
    for (double zoom : {3.0, 2.0, 1.0, 0.5}) {
        f.window->setZoom(zoom);
        const QPoint corner = pictureCorner(*f.window, zoom);
        // The screen pixel (10, 5) from the picture's corner shows picture pixel
        // (10.5 / zoom, 5.5 / zoom), rounded down.
        moveMouseTo(*f.window, corner + QPoint(10, 5));
        // At zoom 3 this is picture pixel (3, 1), at zoom 0.5 it is (21, 11); all four cases stay
        // within the 50 x 40 picture.
        const int px = static_cast<int>(10.5 / zoom), py = static_cast<int>(5.5 / zoom);
        EXPECT_EQ(f.window->pointerText(), f.window->coordinatesAt(px, py)) << zoom;
        // Two empty texts would also be equal, so the comparison above needs this check beside it.
        EXPECT_FALSE(f.window->pointerText().isEmpty()) << zoom;
    }
    f.window->setZoom(3);
    moveMouseTo(*f.window, pictureCorner(*f.window, 3) + QPoint(8, 9));
    // Rows count downwards while y grows upwards, so row 3 of 40 reads 40 - 3 = 37.
    EXPECT_EQ(f.window->pointerText(), QStringLiteral("x = 2; y = 37"));   // pixel (2, 3)
}

TEST(PlaneWindowDisplay, ClosedWindowComesBackWithF2Only)
{
    Fixture f(PlaneProfile::curveplot());
    f.plane->SetPlaneSize(20, 10);
    drawPattern(f.plane->Image1());
    const Bitmap before = f.plane->Image1();
    QWidget panel;
    addShowPictureShortcut(panel);
    // A plain QWidget has no accessible description, so the text must come from adding the
    // shortcut.
    EXPECT_FALSE(panel.accessibleDescription().isEmpty());
    panel.show();
    f.window->show();
    f.window->close();
    EXPECT_FALSE(f.window->isVisible());
    // A command repainting does not bring it back.
    f.plane->Repaint();
    // A show or paint request may be waiting in the queue; it has to run before the window can be
    // said to stay closed.
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.window->isVisible());
    // Qt matches a window's shortcuts only while that window is active. The panel must also have
    // been shown, since its window handle does not exist earlier.
    QApplication::setActiveWindow(&panel);
    QTest::keyClick(panel.windowHandle(), Qt::Key_F2);
    EXPECT_TRUE(f.window->isVisible());
    EXPECT_EQ(f.plane->Image1(), before);
}

TEST(PlaneWindowDisplay, ContextMenuListsTheDisplayKeys)
{
    Fixture f(PlaneProfile::curveplot());
    // With this policy Qt builds the context menu from the widget's own actions, so the list read
    // below is the menu's content.
    EXPECT_EQ(f.window->contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList keys;
    for (QAction* action : f.window->actions())
        keys << action->shortcut().toString(QKeySequence::PortableText);
    for (const char* key : {"Ctrl+F", "Ctrl+Shift+F", "Ctrl+0", "Ctrl++", "Ctrl+-", "Ctrl+S"})
        EXPECT_TRUE(keys.contains(QString::fromLatin1(key))) << key;
    f.plane->SetPlaneSize(10, 10);
    f.window->show();
    QApplication::setActiveWindow(f.window);
    QTest::keyClick(f.window->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(f.window->zoom(), 1.25);
    QTest::keyClick(f.window->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
    // Two steps down from 1.25 pass through 1 and end at 0.75.
    QTest::keyClick(f.window->windowHandle(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(f.window->zoom(), 0.75);
}
