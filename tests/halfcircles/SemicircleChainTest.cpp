/*
 * Checks semicirclePoints and nextCentreX, first on single semicircles about the origin, then on
 * whole chains. chain() passes the last point of each link and the radius of the next one to
 * nextCentreX, so an error in one link carries into all later ones. The tests compare the recorded
 * ends with sums worked out independently.
 */
#include "programs/halfcircles/SemicircleChain.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Link {
    double startX, endX;
    double endY;
    int points;
};

// The links of the chain as the panel walks it: radius 4.8 about the origin, each next
// radius q times the last, each next centre where the last link ended.
std::vector<Link> chain(double q, int count)
{
    // One buffer serves all links, so a link's ends are copied out before the next call overwrites
    // them.
    PointArray points(801);
    std::vector<Link> links;
    double Cx = 0, r = 4.8;
    // The bound is inclusive: count 50 gives 51 links.
    for (int k = 0; k <= count; ++k) {
        const int i = semicirclePoints(points, Cx, 0, r, k);
        links.push_back({points[0].x, points[static_cast<std::size_t>(i - 1)].x,
                         points[static_cast<std::size_t>(i - 1)].y, i});
        // The radius must change first, because nextCentreX takes the new one: with q = 0.9 the
        // first link ends at -4.8, r becomes 4.32 and the centre -0.48.
        r = q * r;
        Cx = nextCentreX(points[static_cast<std::size_t>(i - 1)].x, r, k);
    }
    return links;
}

TEST(SemicircleChain, EveryLinkHas101PointsUpperOrLower)
{
    PointArray points(801);
    EXPECT_EQ(semicirclePoints(points, 0, 0, 4.8, 0), 101);
    // The end points lie on the axis or a hair off it, so only the inner points are tested for
    // their side.
    for (int i = 1; i < 100; ++i)
        EXPECT_GT(points[i].y, 0) << i;
    EXPECT_EQ(semicirclePoints(points, 0, 0, 4.8, 1), 101);
    for (int i = 1; i < 100; ++i)
        EXPECT_LT(points[i].y, 0) << i;
    EXPECT_EQ(semicirclePoints(points, 0, 0, 4.8, 4999), 101);
}

TEST(SemicircleChain, LastPointLiesAHairBeforeTheHalfTurn)
{
    PointArray points(801);
    semicirclePoints(points, 0, 0, 4.8, 0);
    EXPECT_DOUBLE_EQ(points[0].x, 4.8);
    EXPECT_EQ(points[0].y, 0);
    EXPECT_NEAR(points[100].x, -4.8, 1e-12);
    EXPECT_GT(points[100].y, 0);  // t stops below pi
    EXPECT_LT(points[100].y, 1e-12);
    semicirclePoints(points, 0, 0, 4.8, 1);
    EXPECT_NEAR(points[0].x, -4.8, 1e-12);
    EXPECT_NEAR(points[100].x, 4.8, 1e-12);
    EXPECT_LT(points[100].y, 0);  // t stops below 2 pi
    EXPECT_GT(points[100].y, -1e-12);
}

TEST(SemicircleChain, DefaultChainStartsAtTheGivenEndPoints)
{
    const std::vector<Link> links = chain(0.9, 50);
    ASSERT_EQ(links.size(), 51u);
    EXPECT_DOUBLE_EQ(links[0].startX, 4.8);
    EXPECT_NEAR(links[0].endX, -4.8, 1e-12);
    // Radius 4.32 about (-0.48, 0): from (-4.8, 0) to (3.84, 0).
    EXPECT_NEAR(links[1].startX, -4.8, 1e-12);
    EXPECT_NEAR(links[1].endX, 3.84, 1e-12);
    for (std::size_t k = 1; k < links.size(); ++k)
        EXPECT_NEAR(links[k].startX, links[k - 1].endX, 1e-12) << k;
}

TEST(SemicircleChain, EndPointsAreTheAlternatingSumsOfTheDiameters)
{
    const double q = 0.9;
    const std::vector<Link> links = chain(q, 50);
    // Traced for q = 0.9: 4.8 - 9.6 = -4.8, then -4.8 + 8.64 = 3.84, then 3.84 - 7.776 = -3.936.
    double expected = 4.8, r = 4.8, sign = -1;
    for (const Link& link : links) {
        expected += sign * 2 * r;
        EXPECT_NEAR(link.endX, expected, 1e-11);
        r *= q;
        sign = -sign;
    }
}

TEST(SemicircleChain, LongChainClosesInOnTheLimit)
{
    // 4.8 - 9.6 / (1 + q) = -0.25263...
    EXPECT_NEAR(chain(0.9, 5000).back().endX, 4.8 - 9.6 / 1.9, 1e-11);
    EXPECT_NEAR(4.8 - 9.6 / 1.9, -0.2526, 1e-4);
}

TEST(SemicircleChain, RatioOneKeepsTheSameCircle)
{
    // The ends alternate between -4.8 and 4.8, hence the absolute value.
    for (const Link& link : chain(1.0, 200))
        EXPECT_NEAR(std::abs(link.endX), 4.8, 1e-9);
}

// The diameters grow, so the ends swing ever wider: the 51st is near -590.
TEST(SemicircleChain, RatioAboveOneLeavesTheWindow) { EXPECT_GT(std::abs(chain(1.1, 50).back().endX), 5); }

}  // namespace
