// The small parts panels are built from: a range row and a colour indicator.
#include "ui/ClickLabel.h"
#include "ui/ColorIndicator.h"
#include "ui/RangeRow.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <gtest/gtest.h>

TEST(RangeRow, PutsTheLetterAndTheBoundsIntoTheirColumns)
{
    QWidget panel;
    auto* grid = new QGridLayout(&panel);
    auto* from = new QLineEdit;
    auto* to = new QLineEdit;
    addRangeRow(*grid, 2, "t", from, to, &panel);
    auto* letter = qobject_cast<QLabel*>(grid->itemAtPosition(2, 0)->widget());
    ASSERT_NE(letter, nullptr);
    EXPECT_EQ(letter->text(), "t");
    EXPECT_EQ(letter->parent(), &panel);
    EXPECT_EQ(grid->itemAtPosition(2, 1)->widget(), from);
    EXPECT_EQ(grid->itemAtPosition(2, 2)->widget(), to);
}

TEST(ColorIndicator, IsNamedOfItsSizeAndFilledWholeWithTheColour)
{
    QWidget panel;
    // Odd sizes and a colour whose R and B differ catch a swap or a short fill.
    auto* indicator = makeColorIndicator<ClickLabel>("ColorIndicator", {7, 5}, &panel);
    EXPECT_EQ(indicator->objectName(), "ColorIndicator");
    EXPECT_EQ(indicator->size(), QSize(7, 5));
    showColor(*indicator, Color{200, 10, 0});
    const QImage shown = indicator->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(7, 5));
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            ASSERT_EQ(shown.pixelColor(x, y), QColor(200, 10, 0)) << x << "," << y;
}
