/*
 * Checks that a plane's window shows, saves and labels the plane's bitmap pixel for pixel. Most
 * tests size a plane, draw a small known shape or fill a layer, ask for a repaint and compare
 * colours in a grab of the window or in the picture it reports as shown. The text tests draw
 * straight into the bitmap and measure the box left there. The script tests at the end run options
 * against planes and buttons living in this same process, including a command that stops halfway
 * to wait for keys.
 */
#include "plane/BmpFile.h"
#include "plane/Plane.h"
#include "tests/support/ImageColor.h"
#include "tests/support/ProgramRun.h"
#include "ui/EventPump.h"
#include "ui/Guard.h"
#include "ui/PlaneWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr Color Red{255, 0, 0};
constexpr Color Blue{0, 0, 255};

// A small asymmetric "F" in red on blue in the top left corner: catches flips, offsets
// and an R/B swap.
void drawF(Bitmap& bitmap)
{
    // The blue ground goes first, since the red strokes are drawn over it. Column 0 and row 4
    // right of the stem stay blue, so a shift by one pixel shows.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            bitmap.setPixel(x, y, Blue);
    for (int y = 0; y < 5; ++y)
        bitmap.setPixel(1, y, Red);
    for (int x = 1; x < 5; ++x)
        bitmap.setPixel(x, 0, Red);
    // This bar ends one pixel before the top one, which helps to tell the shape from its
    // upside-down image.
    for (int x = 1; x < 4; ++x)
        bitmap.setPixel(x, 2, Red);
}

// States the shape as conditions of its own, so it must change together with drawF. The position
// given is where the picture's corner lies in the image.
void expectF(const QImage& image, int left, int top)
{
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool stem = x == 1;
            // Pixel (4, 0) belongs to the top bar and is red; (4, 2) is past the end of the middle
            // bar and is blue.
            const bool bar = (y == 0 && x >= 1 && x < 5) || (y == 2 && x >= 1 && x < 4);
            EXPECT_EQ(colorAt(image, left + x, top + y), (stem || bar) ? Red : Blue) << "pixel " << x << "," << y;
        }
}

// Owns both objects and deletes the window first, because it was built on a reference to the
// plane. The unnamed namespace keeps this type apart from a Fixture in another test source.
struct Fixture {
    explicit Fixture(const PlaneProfile& profile)
        : plane(std::make_unique<Plane>(profile)), window(new PlaneWindow(*plane))
    {
    }
    ~Fixture() { delete window; }
    std::unique_ptr<Plane> plane;
    PlaneWindow* window;
};

}  // namespace

TEST(PlaneWindow, TakesCaptionNameAndPictureSizeFromTheProfile)
{
    Fixture f(PlaneProfile::curveplot());
    EXPECT_EQ(f.window->windowTitle(), "2D Graphic Plane");
    EXPECT_EQ(f.window->objectName(), "Draw2D");
    EXPECT_FALSE(f.window->isVisible());
    f.plane->SetPlaneSize(656, 652);
    // Giving the plane a size is what brings the window up; until then it stays hidden.
    EXPECT_TRUE(f.window->isVisible());
    EXPECT_EQ(f.window->shownPicture().size(), QSize(656, 652));
    Fixture t(PlaneProfile::trifractal());
    EXPECT_EQ(t.window->windowTitle(), "Sierpinski Triangle");
}

TEST(PlaneWindow, ShowsTheBitmapRowsAsTheyAreDrawn)
{
    Fixture f(PlaneProfile::familyplot());   // image at 0,0
    f.plane->SetPlaneSize(500, 500);
    drawF(f.plane->Image1());
    f.plane->Repaint();
    // Lets paint requests still in the queue run before the window is grabbed.
    QCoreApplication::processEvents();
    expectF(f.window->grab().toImage(), 0, 0);
    // Drawn again later into the same rows: the window follows without a new size.
    f.plane->Image1().setPixel(0, 4, Red);
    f.plane->Repaint();
    QCoreApplication::processEvents();
    // This pixel was blue in the F, so red can only come from the second drawing.
    EXPECT_EQ(colorAt(f.window->grab().toImage(), 0, 4), Red);
}

TEST(PlaneWindow, ImageAtItsDesignedPlace)
{
    Fixture f(PlaneProfile::peanopuzzle());   // image at 1,1 in the panel
    f.plane->SetPlaneSize(512, 512);
    drawF(f.plane->Image1());
    f.plane->Repaint();
    expectF(f.window->grab().toImage(), 1, 1);
}

TEST(PlaneWindow, FollowsANewSizeWhoseRowsMoved)
{
    Fixture f(PlaneProfile::curveplot());
    f.plane->SetPlaneSize(7, 9);   // odd width: rows padded
    drawF(f.plane->Image1());
    f.plane->Repaint();
    const QImage shown = f.window->shownPicture();
    ASSERT_EQ(shown.size(), QSize(7, 9));
    expectF(shown, 0, 0);
}

TEST(PlaneWindow, SecondLayerCoversTheFirstWhileVisible)
{
    Fixture f(PlaneProfile::levelsets());
    f.plane->SetPlaneSize(PlaneImage::Image1, 500, 500);
    f.plane->SetPlaneSize(PlaneImage::Image2, 500, 500);
    f.plane->FillPlane(PlaneImage::Image1, 255, 0, 0);
    f.plane->FillPlane(PlaneImage::Image2, 0, 0, 255);
    f.plane->Repaint();
    // The grab is what the user sees, the shown picture is what the window reports; both must
    // choose the same layer.
    EXPECT_EQ(colorAt(f.window->grab().toImage(), 10, 10), Blue);
    EXPECT_EQ(colorAt(f.window->shownPicture(), 10, 10), Blue);
    f.plane->setImage2Visible(false);
    f.plane->Repaint();
    EXPECT_EQ(colorAt(f.window->grab().toImage(), 10, 10), Red);
    EXPECT_EQ(colorAt(f.window->shownPicture(), 10, 10), Red);
}

TEST(PlaneWindow, AnyKeyClearsKeyAwaited)
{
    Fixture f(PlaneProfile::peanopuzzle());
    int keys = 0;
    QObject::connect(f.window, &PlaneWindow::keyPressed, [&] { ++keys; });
    // The list includes keys with a role of their own: Tab normally moves the focus, and Shift
    // alone is only a modifier.
    for (int key : {Qt::Key_Space, Qt::Key_A, Qt::Key_Escape, Qt::Key_F5, Qt::Key_Tab, Qt::Key_Shift}) {
        // Set again for each key, so that each one has to clear it by itself.
        f.plane->KeyAwaited = true;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(f.window, &press);
        EXPECT_FALSE(f.plane->KeyAwaited) << key;
    }
    EXPECT_EQ(keys, 6);
}

TEST(PlaneWindow, TextIsWrittenIntoTheBitmapWithItsBackground)
{
    Fixture f(PlaneProfile::curveplot());
    f.plane->SetPlaneSize(60, 30);
    TextStyle style;
    style.fontHeight = 10;
    style.color = Red;
    style.background = Blue;
    f.window->drawText(f.plane->Image1(), 2, 3, "10", style);
    const Bitmap& b = f.plane->Image1();
    int red = 0, blue = 0, white = 0;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            const Color c = b.pixel(x, y);
            // A comparison adds 1 when true and 0 when false, so these lines count pixels by
            // colour.
            red += c == Red;
            blue += c == Blue;
            white += c == White;
            // The right side is not checked, because the width of the text depends on the font.
            if (c != White) {
                // Nothing above or left of the text's corner, nothing below its cell.
                EXPECT_GE(x, 2);
                EXPECT_GE(y, 3);
                EXPECT_LT(y, 3 + 10);
            }
        }
    EXPECT_GT(red, 5);
    EXPECT_GT(blue, 5);
    EXPECT_EQ(b.pixel(2, 3), Blue);   // the box starts at the corner
    // If the three counts add up to all 60 * 30 = 1800 pixels, no smoothed edge has produced a
    // fourth colour.
    EXPECT_EQ(red + blue + white, b.width() * b.height());   // no blended colours
}

// The text's box is as high as the font height says: the cell for a positive height, more
// than the characters for a negative one.
TEST(PlaneWindow, FontHeightSignChoosesCellOrCharacterHeight)
{
    Fixture f(PlaneProfile::curveplot());
    f.plane->SetPlaneSize(60, 40);
    auto boxHeight = [&](int fontHeight) {
        // Wipes the box of the previous call, which could otherwise be counted as part of a lower
        // one.
        f.plane->Image1().fillAll(White);
        TextStyle style;
        style.fontHeight = fontHeight;
        style.background = Blue;
        f.window->drawText(f.plane->Image1(), 0, 0, "8", style);
        int rows = 0;
        // Measures the box down its first column. The row limit is tested first and equals the
        // bitmap's height, so no pixel below the bitmap is read.
        while (rows < 40 && f.plane->Image1().pixel(0, rows) == Blue)
            ++rows;
        return rows;
    };
    EXPECT_EQ(boxHeight(10), 10);
    // Character height leaves out the space a cell adds, so -11 must give a box of 12 to 15 rows;
    // the exact figure depends on the font.
    EXPECT_GT(boxHeight(-11), 11);
    EXPECT_LT(boxHeight(-11), 16);
}

TEST(PlaneWindow, TextAtTheEdgeIsClipped)
{
    Fixture f(PlaneProfile::curveplot());
    f.plane->SetPlaneSize(20, 10);
    TextStyle style;
    style.fontHeight = 10;
    style.background = Blue;
    // Only 5 columns and 5 rows remain right of and below (15, 5), so most of the text falls
    // outside the 20 x 10 bitmap.
    f.window->drawText(f.plane->Image1(), 15, 5, "12345", style);
    // This text starts so far up and left that none of it reaches the bitmap.
    f.window->drawText(f.plane->Image1(), -30, -30, "x", style);
    EXPECT_EQ(f.plane->Image1().pixel(15, 5), Blue);
    EXPECT_EQ(f.plane->Image1().pixel(14, 5), White);
}

TEST(PlaneWindow, ManyRepaintsEndShowingTheLastState)
{
    Fixture f(PlaneProfile::familyplot());
    f.plane->SetPlaneSize(100, 100);
    for (int x = 0; x < 100; ++x) {
        f.plane->Image1().setPixel(x, 50, Red);
        f.plane->Repaint();
    }
    // Events are processed only once, after a hundred repaint requests; however many of them are
    // merged, the last pixel drawn must show.
    QCoreApplication::processEvents();
    const QImage shown = f.window->grab().toImage();
    for (int x = 0; x < 100; ++x)
        EXPECT_EQ(colorAt(shown, x, 50), Red) << x;
}

// --- Script options on a plane ----------------------------------------------------------

TEST(PlaneScript, SavePlaneWritesBmpAndPngOfTheShownLayer)
{
    QTemporaryDir dir;
    Fixture f(PlaneProfile::curveplot());
    f.plane->SetPlaneSize(7, 6);
    drawF(f.plane->Image1());
    const QString bmp = dir.filePath("plane.bmp");
    // The capital extension checks that the format is chosen without regard to case.
    const QString png = dir.filePath("plane.PNG");
    const ScriptResult r = runScript({"--save-plane", bmp, "--save-plane", png});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    Bitmap read;
    readBmp(bmp.toStdString(), read);
    EXPECT_EQ(read, f.plane->Image1());
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(7, 6));
    expectF(image, 0, 0);
    QFile file(png);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A PNG file starts with one non-text byte and then the letters PNG. Loading alone would not
    // prove the format, since QImage can recognise a picture by its content.
    EXPECT_TRUE(file.read(4).endsWith("PNG"));
}

TEST(PlaneScript, SavePlaneThatCannotWriteLeavesNoFileAndStatusOne)
{
    QTemporaryDir dir;
    Fixture f(PlaneProfile::curveplot());
    for (const QString& name : {dir.filePath("no/such/folder/a.bmp"), dir.filePath("no/such/folder/a.png")}) {
        const ScriptResult r = runScript({"--save-plane", name});
        EXPECT_EQ(r.exitCode, 1) << name.toStdString();
        EXPECT_FALSE(QFile::exists(name));
    }
    // An empty directory also shows that the absent folders were not created on the way.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
}

TEST(PlaneScript, CommandWaitingForKeysTakesTheScriptKeys)
{
    Fixture f(PlaneProfile::peanopuzzle());
    f.plane->SetPlaneSize(512, 512);
    QPushButton draw("Draw");
    draw.setObjectName("Button1");
    std::vector<int> stages;
    // The handler does not return between stages: it waits inside the click while events, and with
    // them the script, go on.
    Guard::connect(&draw, &QPushButton::clicked, &draw, [&] {
        for (int stage = 0; stage < 3; ++stage) {
            f.plane->Image1().setPixel(stage, 0, Red);
            stages.push_back(stage);
            EventPump::waitForKey(f.plane->KeyAwaited);
        }
    });
    draw.show();
    QTemporaryDir dir;
    const QString first = dir.filePath("first.bmp");
    // The options depend on their order. The click runs up to the first wait, the save then
    // catches that moment, and each of the three keys ends one of the three waits.
    const ScriptResult r = runScript({"--click", "Button1", "--save-plane", first, "--key", "--key", "--key"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(stages, (std::vector<int>{0, 1, 2}));
    Bitmap firstStage;
    readBmp(first.toStdString(), firstStage);
    EXPECT_EQ(firstStage.pixel(0, 0), Red);
    // Stage 1 had not begun when the file was written, so its pixel is still white there.
    EXPECT_EQ(firstStage.pixel(1, 0), White);
    EXPECT_FALSE(f.plane->KeyAwaited);
}
