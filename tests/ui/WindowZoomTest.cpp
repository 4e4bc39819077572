// Zooming a plane window once the program's windows are placed: the window grows away from
// its panel within the screen, and Ctrl+0 brings it back. A process of its own: placing the
// windows marks them placed for the rest of the run.
#include "plane/Plane.h"
#include "ui/PlaneWindow.h"
#include "ui/StartUpPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Layout {
    const char* name;
    QRect panel;          // the panel's geometry
    QPoint pictureCorner;
};

}  // namespace

TEST(WindowZoom, GrowsAwayFromItsPanelAndCtrl0BringsItBack)
{
    const Layout layouts[] = {
        {"panel on the left", {0, 0, 300, 200}, {320, 0}},
        {"panel on the right", {500, 0, 300, 400}, {0, 0}},
        {"panel below", {0, 400, 800, 200}, {100, 50}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        QWidget panel;
        panel.setGeometry(layout.panel);
        Plane plane(PlaneProfile::familyplot());
        auto window = std::make_unique<PlaneWindow>(plane);
        plane.SetPlaneSize(200, 150);
        window->resizePicture(200, 150);
        window->move(layout.pictureCorner);
        panel.show();
        window->show();
        placeWindowsAtStartUp(panel);
        const QRect free = panel.screen()->availableGeometry();
        ASSERT_TRUE(free.contains(layout.panel));
        const QRect start = window->frameGeometry();
        ASSERT_FALSE(start.intersects(panel.frameGeometry()));

        for (int step = 0; step < 6; ++step) {
            window->zoomIn();
            const QRect now = window->frameGeometry();
            EXPECT_FALSE(now.intersects(panel.frameGeometry())) << "at " << window->zoom();
            EXPECT_TRUE(free.contains(now)) << "at " << window->zoom();
        }
        EXPECT_GT(window->frameGeometry().width() * window->frameGeometry().height(), start.width() * start.height());

        window->showActualSize();
        EXPECT_EQ(window->frameGeometry(), start);
        EXPECT_DOUBLE_EQ(window->zoom(), 1);
    }
}
