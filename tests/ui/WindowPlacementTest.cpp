/*
 * Checks two window layout functions and a helper against tables of rectangles worked out by hand.
 * One function places a panel and its picture together at the start; the other places a picture
 * whose zoom has changed, beside a panel that stays where it is. The rectangles are whole frames,
 * borders and title included, and the functions are called with plain values, so no window is
 * opened. Besides the exact result, each table test checks a general rule for every row: title
 * bars stay within the free area, and a zoomed picture stays off its panel.
 */
#include "ui/WindowPlacement.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// Frames as a window manager with a 4-pixel border and a 19-pixel title draws them; the
// picture's chrome adds its 20-pixel status line.
const QMargins frame(4, 23, 4, 4);
// Adds up to 4 + 4 = 8 columns and 23 + 24 = 47 rows around the picture area. The expected frames
// in the tables rest on these two sums, so a change to either margin means working them out again.
const QMargins pictureChrome = frame + QMargins(0, 0, 0, 20);

// Without a place of its own, only the size of the rectangle should count: the rows that pass
// false expect the panel next to or above its picture, wherever the rectangle was.
WindowWish panel(QRect rect, bool hasPlace = true)
{
    // The minimum of 100 x 80 matters where the free area is only 60 rows high: the panel shrinks
    // from 768 rows to 80 and no further.
    WindowWish wish{rect, WindowRole::panel, {}, QSize(100, 80), hasPlace};
    return wish;
}

// The chrome goes along because an even shrink applies to the area inside the frame. A 910 x 949
// frame holds 902 x 902, and at 800 rows it becomes 753 x 753 plus chrome, so 761 x 800; scaling
// the frame itself would distort the picture.
WindowWish picture(QRect rect) { return {rect, WindowRole::picture, pictureChrome, {}, true}; }

// A picture shown at 100 % with scroll bars, however small its window.
WindowWish scrollingPicture(QRect rect) { return {rect, WindowRole::picture, pictureChrome, {}, true, true}; }

// The result keeps the order of the wishes, so expected[i] is the frame for wishes[i].
struct PlacementCase {
    const char* name;
    QRect free;
    std::vector<WindowWish> wishes;
    std::vector<QRect> expected;
};

// GoogleTest finds this by the type of its argument and prints the row's name in a failure
// message; otherwise it would dump the bytes of the struct.
void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }

class Placement : public testing::TestWithParam<PlacementCase> {};

const QRect screen1280(0, 0, 1280, 800);
// A 1332 x 1047 frame fits here but not on the smaller screen, so the same wish tests a mere move
// here and a shrink there.
const QRect screen1600(0, 0, 1600, 1200);

// A 500 x 500 picture area: its frame is 508 x 547.
const QSize picture500(508, 547);

}  // namespace

TEST_P(Placement, PlacesEveryWindowAsTheRulesSay)
{
    const PlacementCase& c = GetParam();
    const std::vector<QRect> placed = placeWindows(c.free, c.wishes);
    // Stops the test on a wrong count, because the loop indexes both lists.
    ASSERT_EQ(placed.size(), c.expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i], c.expected[i]) << "window " << i;
        // Only the two top corners are checked, since a window held at its minimum height may
        // reach below the area. The right corner of a QRect is its last pixel, so a frame 1280
        // wide still counts as inside a 1280-pixel area.
        EXPECT_TRUE(c.free.contains(placed[i].topLeft()) && c.free.contains(placed[i].topRight()))
            << "the title bar of window " << i << " leaves the free area";
    }
}

// A panel with no place goes right of its picture if it fits: 187 + 708 = 895, and 895 + 190 stays
// below 1280. Otherwise it goes left: 700 + 508 + 300 is too wide, so it starts at 700 - 300 =
// 400. A picture shrinks beside its panel only down to a limit: in a 500-pixel area a 443-pixel
// panel leaves 57 columns, so the panel stays put and the picture takes the full width, 492 x 492
// plus chrome, and overlaps it.
INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    testing::Values(
        PlacementCase{"EverythingFitsNothingMoves",
                      screen1280,
                      {panel({0, 0, 443, 768}), picture({443, 0, 666, 701})},
                      {{0, 0, 443, 768}, {443, 0, 666, 701}}},
        PlacementCase{"FramesTouchingByAFewPixelsStay",
                      screen1280,
                      {panel({0, 0, 443, 768}), picture({433, 0, 666, 701})},
                      {{0, 0, 443, 768}, {433, 0, 666, 701}}},
        // 902 x 902 picture area: frame 910 x 949; the screen leaves 800 - 47 = 753 rows,
        // so the area shrinks evenly to 753 x 753 and keeps its column.
        PlacementCase{"TooTallPictureShrinksEvenlyAndKeepsItsColumn",
                      screen1280,
                      {panel({28, 200, 365, 400}), picture({421, 2, 910, 949})},
                      {{28, 200, 365, 400}, {421, 0, 761, 800}}},
        // 1324 x 1000: 753 rows left, so 996 x 753.
        PlacementCase{
            "LargePictureShrinksEvenly", screen1280, {picture({139, 318, 1332, 1047})}, {{139, 0, 1004, 800}}},
        PlacementCase{"TitleAboveTheScreenComesDown",
                      screen1600,
                      {panel({0, -19, 370, 200}), picture({700, 4, 708, 747})},
                      {{0, 0, 370, 200}, {700, 4, 708, 747}}},
        PlacementCase{
            "WindowBelowTheScreenComesUp", screen1600, {picture({139, 318, 1332, 1047})}, {{139, 153, 1332, 1047}}},
        PlacementCase{"PanelCoveringItsPictureGoesBesideIt",
                      screen1280,
                      {panel({0, -19, 370, 200}), picture({277, 4, 708, 747})},
                      {{0, 0, 370, 200}, {370, 4, 708, 747}}},
        // 572 + 708 = 1280: side by side to the pixel, the picture moves over.
        PlacementCase{"PanelAndPictureFillingTheWidthExactlyGoSideBySide",
                      screen1280,
                      {panel({0, -19, 572, 200}), picture({277, 4, 708, 747})},
                      {{0, 0, 572, 200}, {572, 4, 708, 747}}},
        PlacementCase{"PanelRightOfCentreGoesRight",
                      screen1600,
                      {panel({500, 100, 300, 200}), picture(QRect(QPoint(100, 50), picture500))},
                      {{608, 100, 300, 200}, QRect(QPoint(100, 50), picture500)}},
        PlacementCase{"PanelWithoutAPlaceJoinsItsPicture",
                      screen1280,
                      {panel({989, 353, 190, 92}, false), picture({187, 6, 708, 747})},
                      {{895, 6, 190, 92}, {187, 6, 708, 747}}},
        PlacementCase{"PanelWithoutAPlaceGoesLeftWhenTheRightIsFull",
                      screen1280,
                      {panel({10, 10, 300, 92}, false), picture({700, 6, 508, 547})},
                      {{400, 6, 300, 92}, {700, 6, 508, 547}}},
        // 1000 x 1000 shown at 753 x 753 anyway; beside a 400-pixel panel 592 x 592.
        PlacementCase{"ScaledPictureShrinksFurtherBesideItsPanel",
                      QRect(0, 0, 1000, 800),
                      {panel({0, 0, 400, 300}), picture({100, 0, 1008, 1047})},
                      {{0, 0, 400, 300}, {400, 0, 600, 639}}},
        PlacementCase{"NoRoomEvenForHalfThePicturePanelStays",
                      QRect(0, 0, 500, 800),
                      {panel({0, 0, 443, 768}), picture({100, 0, 1008, 1047})},
                      {{0, 0, 443, 768}, {0, 0, 500, 539}}},
        // 1324 x 1000: beside a 642-pixel panel 629 x 475, under a 247-pixel one 669 x 506.
        PlacementCase{"WidePictureGoesUnderItsPanel",
                      screen1280,
                      {panel({320, 36, 642, 247}, false), picture({139, 318, 1332, 1047})},
                      {{320, 0, 642, 247}, {139, 247, 677, 553}}},
        PlacementCase{"PictureAtFullSizeOnlyMovesAwayFromItsPanel",
                      screen1600,
                      {panel({479, 36, 642, 247}, false), picture({139, 318, 1332, 1047})},
                      {{479, 0, 642, 247}, {139, 153, 1332, 1047}}},
        // 1324 x 1000 at 100 %: under the panel it keeps its width and scrolls its rows.
        PlacementCase{"ScrollingPictureTakesTheRoomUnderItsPanel",
                      screen1280,
                      {panel({320, 36, 642, 247}, false), scrollingPicture({139, 318, 1332, 1047})},
                      {{320, 0, 642, 247}, {0, 247, 1280, 553}}},
        PlacementCase{"ScrollingPictureLeavesItsPanelFreeOnALargeScreen",
                      screen1600,
                      {panel({479, 36, 642, 247}, false), scrollingPicture({139, 318, 1332, 1047})},
                      {{479, 0, 642, 247}, {139, 247, 1332, 953}}},
        PlacementCase{"ScrollingPictureGoesBesideATallPanel",
                      screen1280,
                      {panel({0, 0, 300, 780}), scrollingPicture({100, 0, 1332, 1047})},
                      {{0, 0, 300, 780}, {300, 0, 980, 800}}},
        PlacementCase{"FreeAreaBelowATaskBar",
                      QRect(0, 30, 1280, 770),
                      {panel({0, 0, 443, 768}), picture({443, 0, 666, 701})},
                      {{0, 30, 443, 768}, {443, 30, 666, 701}}},
        PlacementCase{"PanelShrinksToTheScreenNotBelowItsMinimum",
                      QRect(0, 0, 1280, 60),
                      {panel({0, 0, 443, 768})},
                      {{0, 0, 443, 80}}}),
    [](const testing::TestParamInfo<PlacementCase>& testCase) { return std::string(testCase.param.name); });

// A plain test can share the name Placement with the table, because the table's suite is
// registered as Table/Placement.
TEST(Placement, KeepOnScreenShrinksThenMovesIn)
{
    // Both edges stick out, so the frame moves back by just enough: 1280 - 400 = 880 and 800 - 300
    // = 500. Its size stays, as it fits.
    EXPECT_EQ(keepOnScreen({1000, 700, 400, 300}, screen1280), QRect(880, 500, 400, 300));
    // Too wide for the screen: the width is cut to 1280 first, and only then can the frame be
    // moved to start at 0.
    EXPECT_EQ(keepOnScreen({-50, -20, 2000, 300}, screen1280), QRect(0, 0, 1280, 300));
    EXPECT_EQ(keepOnScreen({10, 10, 100, 100}, screen1280), QRect(10, 10, 100, 100));
}

namespace {

// One zoom step for a single picture. Here the panel is an obstacle and not a wish: it has no
// expected rectangle, because it does not move.
struct GrowthCase {
    const char* name;
    QRect current;   // the picture's frame before the zoom
    QSize wanted;    // its frame at the new zoom
    QRect panel;
    QRect free;
    QRect expected;
};

void PrintTo(const GrowthCase& c, std::ostream* os) { *os << c.name; }

class Growth : public testing::TestWithParam<GrowthCase> {};

}  // namespace

// Tests the step after the first placement, when the user zooms a picture that already has its
// place.
TEST_P(Growth, ZoomedPictureNeverCoversItsPanel)
{
    const GrowthCase& c = GetParam();
    const QRect placed = placeGrownPicture(c.current, c.wanted, c.panel, c.free);
    EXPECT_EQ(placed, c.expected);
    // Stricter than the rule for the first placement: here the whole frame has to lie inside the
    // free area, not just its title bar.
    EXPECT_TRUE(c.free.contains(placed));
    // A panel wholly outside the free area takes no room from the picture, which may then fill all
    // of it.
    if (c.free.intersects(c.panel)) {
        EXPECT_FALSE(placed.intersects(c.panel));
    }
}

// Width and height are cut separately here, with no even shrink, since a zoomed picture can
// scroll. Beside a 443-pixel panel a 2024 x 2094 frame becomes 1280 - 443 = 837 by 800. Under a
// panel 250 rows high, 1332 x 1047 becomes 1280 by 800 - 250 = 550. With a panel at column 700
// that reaches the right edge, a frame 1016 wide is cut to 700 and moved to column 0, but keeps
// its 694 rows. Where the new size fits, as in 443 + 700 = 1143, the top left corner stays.
INSTANTIATE_TEST_SUITE_P(
    Table, Growth,
    testing::Values(GrowthCase{"GrowsRightAndDownWhereThereIsRoom",
                               {443, 0, 508, 547},
                               {700, 700},
                               {0, 0, 443, 768},
                               screen1280,
                               {443, 0, 700, 700}},
        // Right of a panel in the middle: the picture is pushed left of it instead.
                    GrowthCase{"GrowsLeftAwayFromAPanelOnItsRight",
                               {100, 50, 508, 547},
                               {1016, 694},
                               {700, 0, 580, 700},
                               screen1280,
                               {0, 50, 700, 694}},
                    GrowthCase{"ShrinksToTheRoomBesideThePanelAndScrolls",
                               {443, 0, 508, 547},
                               {2024, 2094},
                               {0, 0, 443, 768},
                               screen1280,
                               {443, 0, 837, 800}},
                    GrowthCase{"GoesUnderAWidePanel",
                               {0, 260, 677, 540},
                               {1332, 1047},
                               {0, 0, 1280, 250},
                               screen1280,
                               {0, 250, 1280, 550}},
                    GrowthCase{"ZoomingOutKeepsItsCorner",
                               {443, 0, 837, 800},
                               {508, 547},
                               {0, 0, 443, 768},
                               screen1280,
                               {443, 0, 508, 547}},
        // The design's frames overlap by a few pixels: the first zoom moves the picture off.
                    GrowthCase{"LeavesAPanelItOverlapped",
                               {433, 0, 666, 701},
                               {666, 701},
                               {0, 0, 443, 768},
                               screen1280,
                               {443, 0, 666, 701}},
                    GrowthCase{"APanelOffTheScreenIsNoObstacle",
                               {100, 100, 508, 547},
                               {2000, 2000},
                               {3000, 0, 300, 300},
                               screen1280,
                               {0, 0, 1280, 800}}),
    [](const testing::TestParamInfo<GrowthCase>& testCase) { return std::string(testCase.param.name); });
