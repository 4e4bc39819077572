// The status line under the plane: world coordinates of the pixel under the pointer.
#include "plane/Plane.h"
#include "ui/PlaneWindow.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMouseEvent>
#include <QScrollArea>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Fixture {
    explicit Fixture(const PlaneProfile& profile)
        : plane(std::make_unique<Plane>(profile)), window(new PlaneWindow(*plane))
    {
    }
    ~Fixture() { delete window; }
    std::unique_ptr<Plane> plane;
    PlaneWindow* window;
};

void moveTo(QWidget* window, QPoint at)
{
    QWidget* target = window->childAt(at);
    ASSERT_NE(target, nullptr);
    const QPointF local = target->mapFrom(window, QPointF(at) + QPointF(0.5, 0.5));
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
}

struct Readout {
    double x1, x2, y1, y2;
    int width, height;
    int px, py;
    const char* text;
};

}  // namespace

class CoordinateReadout : public ::testing::TestWithParam<Readout> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(CoordinateReadout, ShowsThePixelsWorldPointWithThePixelsResolution)
{
    const Readout& r = GetParam();
    Fixture f(PlaneProfile::familyplot());   // image at 0,0
    f.plane->SetPlaneSize(r.width, r.height);
    f.plane->SetWindow(r.x1, r.x2, r.y1, r.y2);
    EXPECT_EQ(f.window->coordinatesAt(r.px, r.py).toStdString(), r.text);
}

// The world point is the one the plane's own rounding maps to that pixel; decimals grow
// with the pixels per unit, a value rounding to zero has no sign.
INSTANTIATE_TEST_SUITE_P(Windows, CoordinateReadout,
                         ::testing::Values(Readout{-10, 10, -10, 10, 200, 200, 100, 100, "x = 0.0; y = 0.0"},
                                           Readout{-10, 10, -10, 10, 200, 200, 0, 0, "x = -10.0; y = 10.0"},
                                           Readout{-10, 10, -10, 10, 200, 200, 199, 199, "x = 9.9; y = -9.9"},
                                           Readout{-9, 9, -9, 9, 656, 652, 328, 326, "x = 0.00; y = 0.00"},
                                           Readout{-9, 9, -9, 9, 656, 652, 329, 325, "x = 0.03; y = 0.03"},
                                           Readout{0, 1000, 0, 100, 100, 100, 50, 50, "x = 500; y = 50"},
                                           Readout{0, 0.001, 5, 6, 100, 100, 1, 99, "x = 0.00001; y = 5.01"},
                                           Readout{-1, 1, -1, 1, 101, 101, 50, 50, "x = -0.01; y = 0.01"}));

TEST(CoordinateReadout, NothingBeforeAMappingOrOutsideThePicture)
{
    Fixture f(PlaneProfile::familyplot());
    f.plane->SetPlaneSize(100, 100);
    EXPECT_EQ(f.window->coordinatesAt(10, 10), "");   // no SetWindow yet
    f.plane->SetWindow(0, 1, 0, 1);
    for (QPoint outside : {QPoint(-1, 0), QPoint(0, -1), QPoint(100, 0), QPoint(0, 100)})
        EXPECT_EQ(f.window->coordinatesAt(outside.x(), outside.y()), "") << outside.x() << "," << outside.y();
}

TEST(CoordinateReadout, FollowsThePointerAndClearsWhenItLeaves)
{
    QLocale::setDefault(QLocale::c());
    Fixture f(PlaneProfile::peanopuzzle());   // image at 1,1 in the panel
    f.plane->SetPlaneSize(100, 100);
    f.plane->SetWindow(0, 100, 0, 100);
    f.window->show();
    QCoreApplication::processEvents();
    moveTo(f.window, QPoint(1 + 20, 1 + 30));
    EXPECT_EQ(f.window->pointerText(), "x = 20; y = 70");
    // A new mapping under a resting pointer shows at the next repaint.
    f.plane->SetWindow(0, 10, 0, 10);
    f.plane->Repaint();
    EXPECT_EQ(f.window->pointerText(), "x = 2.0; y = 7.0");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(f.window, &leave);
    EXPECT_EQ(f.window->pointerText(), "");
    f.plane->Repaint();
    EXPECT_EQ(f.window->pointerText(), "");
}

TEST(CoordinateReadout, PictureAreaKeepsTheDesignedSizeAndTheWindowGrows)
{
    Fixture f(PlaneProfile::curveplot());
    f.plane->SetPlaneSize(656, 652);
    const QSize area = f.window->pictureSize();
    auto* scroll = f.window->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(scroll->size(), area);
    EXPECT_GT(f.window->QWidget::height(), area.height());
    // A program that sizes the window to its picture gets that picture area, no scroll bars.
    f.window->resizePicture(600, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.window->pictureSize(), QSize(600, 600));
    EXPECT_EQ(f.window->pictureSize().height(), 600);
    EXPECT_EQ(scroll->size(), QSize(600, 600));
}
