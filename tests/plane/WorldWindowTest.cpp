// The world window under the mouse without Qt: the zoom, drag and pan arithmetic, and the
// short texts that read back exactly.
#include "common/FieldReaders.h"
#include "common/SixByteReal.h"
#include "plane/ShortDecimal.h"
#include "plane/WorldWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

constexpr PicturePixels Picture{656, 652};
// 18 units each way, so a column is 18 / 656 and a row 18 / 652 of a unit; the two scales differ
// slightly.
constexpr WorldWindow Default{-9, 9, -9, 9};

std::optional<double> readDouble(const std::string& text) { return parseDouble(text, '.'); }

// As levelsets reads its window: through a six-byte real.
std::optional<double> readSixByte(const std::string& text)
{
    // Parsing in extended precision leaves the rounding to the six-byte real. Because of that
    // rounding a text such as 0.1 does not come back as the value it names.
    const std::optional<long double> value = parseExtended(text, '.');
    if (!value)
        return std::nullopt;
    return static_cast<double>(SixByteReal(*value).value());
}

std::optional<double> readComma(const std::string& text) { return parseDouble(text, ','); }

// One target can need two texts, because a text has to survive the reader it is meant for.
struct TextCase {
    double target;
    double tolerance;
    const char* doubles;    // the text for a reader of doubles
    const char* sixBytes;   // for a reader through six-byte reals
};

class ShortText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ShortText, IsTheShortestTextWithinTheToleranceThatReadsBackExactly)
{
    const TextCase c = GetParam();
    const auto asDouble = shortExactDecimal(c.target, c.tolerance, '.', readDouble);
    ASSERT_TRUE(asDouble);
    EXPECT_EQ(asDouble->text, c.doubles);
    // The round trip: the value printed again gives the same characters, so a field filled with
    // the text does not change when it is read and rewritten.
    EXPECT_EQ(shortestDecimal(asDouble->value, '.'), asDouble->text);
    EXPECT_LE(std::fabs(asDouble->value - c.target), c.tolerance);
    const auto asSixBytes = shortExactDecimal(c.target, c.tolerance, '.', readSixByte);
    ASSERT_TRUE(asSixBytes);
    EXPECT_EQ(asSixBytes->text, c.sixBytes);
    EXPECT_EQ(shortestDecimal(*readSixByte(asSixBytes->text), '.'), asSixBytes->text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortText,
                         ::testing::Values(TextCase{-7.2345, 0.01, "-7.23", "-7.234375"},
                                           TextCase{0.1, 0.001, "0.1", "0.099609375"},
                                           TextCase{0.0004, 0.001, "0", "0"}, TextCase{1234.5, 100, "1200", "1200"},
                                           TextCase{-0.30000000000000004, 1e-5, "-0.3", "-0.3000030517578125"},
                                           TextCase{2.5, 0.5, "2", "2"}, TextCase{-9, 0.01, "-9", "-9"},
                                           TextCase{123456.789, 0.0001, "123456.789", "123456.7890625"}),
                         [](const auto& testCase) { return "case" + std::to_string(testCase.index); });

TEST(ShortText, UsesTheGivenSeparator)
{
    const auto text = shortExactDecimal(-2.75, 0.001, ',', readComma);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "-2,75");
    EXPECT_EQ(shortestDecimal(0.5, ','), "0,5");
}

TEST(ShortText, IsNothingWhereNoShortExactTextExists)
{
    EXPECT_FALSE(shortExactDecimal(1e30, 1, '.', readDouble));
    EXPECT_FALSE(shortExactDecimal(0.1, 1e-9, '.', readSixByte));
    EXPECT_FALSE(shortExactDecimal(NAN, 1, '.', readDouble));
    // A tolerance of 0 is refused even for 1, which has an exact text. A reader that accepts no
    // text also leaves the caller with an empty result.
    EXPECT_FALSE(shortExactDecimal(1, 0, '.', readDouble));
    EXPECT_FALSE(shortExactDecimal(1, 0.1, '.', [](const std::string&) { return std::optional<double>(); }));
}

// --- The mouse's arithmetic ---------------------------------------------------------------

int columnOf(const WorldWindow& w, double x)
{
    // Rounds to the nearest column; cutting off would let a tiny error in x fall into the column
    // before.
    return static_cast<int>(std::lrint((x - w.x1) * Picture.width / w.width()));
}

int rowOf(const WorldWindow& w, double y)
{
    // Rows count downwards from the upper border y2.
    return static_cast<int>(std::lrint((w.y2 - y) * Picture.height / w.height()));
}

TEST(WheelZoom, KeepsThePointUnderThePointerAndScalesByFourFifthsANotch)
{
    struct Case {
        int x, y, notches;
    };
    for (const Case c : {Case{0, 0, 1}, Case{655, 651, 1}, Case{328, 326, 5}, Case{100, 500, -3}}) {
        // The world point under the pointer before the zoom. For (328, 326) it is the origin: -9 +
        // 328 * 18 / 656 = 0. After the zoom it must still fall on the same pixel.
        const double x = Default.x1 + c.x * Default.width() / Picture.width;
        const double y = Default.y2 - c.y * Default.height() / Picture.height;
        const auto zoomed = zoomedAbout(Default, Picture, c.x, c.y, c.notches);
        ASSERT_TRUE(zoomed);
        EXPECT_NEAR(zoomed->width(), 18 * std::pow(0.8, c.notches), 1e-12);
        EXPECT_NEAR(zoomed->height(), 18 * std::pow(0.8, c.notches), 1e-12);
        EXPECT_EQ(columnOf(*zoomed, x), c.x);
        EXPECT_EQ(rowOf(*zoomed, y), c.y);
    }
}

TEST(WheelZoom, CountsAtMostFortyNotchesAndRefusesWhatIsNotAWindow)
{
    const auto far = zoomedAbout(Default, Picture, 10, 10, 1000000);
    ASSERT_TRUE(far);
    // A million notches count as 40, which leaves a window about 0.0024 wide instead of one that
    // shrinks to nothing.
    EXPECT_NEAR(far->width(), 18 * std::pow(0.8, 40), 1e-15);
    EXPECT_FALSE(zoomedAbout(Default, Picture, 10, 10, 0));
    // Refused in turn: a window of no width, a picture of no width, and a window whose width of
    // 2e308 overflows a double.
    EXPECT_FALSE(zoomedAbout({1, 1, 0, 1}, Picture, 10, 10, 1));
    EXPECT_FALSE(zoomedAbout(Default, {0, 652}, 10, 10, 1));
    EXPECT_FALSE(zoomedAbout({-1e308, 1e308, -1, 1}, Picture, 0, 0, -40));
}

TEST(DragZoom, ShowsTheRectangleInEitherOrderAndIgnoresSlips)
{
    // Dragged from the lower right to the upper left. 164 columns and 163 rows are 4.5 units each,
    // so the result is the middle half, -4.5 to 4.5 both ways.
    const auto zoomed = zoomedTo(Default, Picture, 492, 489, 164, 163);
    ASSERT_TRUE(zoomed);
    EXPECT_DOUBLE_EQ(zoomed->x1, -9 + 164 * 18.0 / 656);
    EXPECT_DOUBLE_EQ(zoomed->x2, -9 + 492 * 18.0 / 656);
    EXPECT_DOUBLE_EQ(zoomed->y1, 9 - 489 * 18.0 / 652);
    EXPECT_DOUBLE_EQ(zoomed->y2, 9 - 163 * 18.0 / 652);
    // Two pixels in either direction count as a slip of the hand, however long the other side is.
    EXPECT_FALSE(zoomedTo(Default, Picture, 10, 10, 12, 300));
    EXPECT_FALSE(zoomedTo(Default, Picture, 10, 10, 300, 8));
    EXPECT_FALSE(zoomedTo(Default, Picture, 10, 10, 10, 10));
}

TEST(Pan, MovesTheWorldWithThePointer)
{
    // The pointer goes 164 columns right and 163 rows down, 4.5 units each. The window moves the
    // opposite way, to x1 = -13.5 and y2 = 13.5, so the world follows the pointer.
    const auto panned = pannedBy(Default, Picture, 100, 100, 264, 263);
    ASSERT_TRUE(panned);
    EXPECT_DOUBLE_EQ(panned->x1, -9 - 164 * 18.0 / 656);
    EXPECT_DOUBLE_EQ(panned->y2, 9 + 163 * 18.0 / 652);
    EXPECT_DOUBLE_EQ(panned->width(), 18);
    EXPECT_FALSE(pannedBy(Default, Picture, 5, 5, 5, 5));
}

}  // namespace
