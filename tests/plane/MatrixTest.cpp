/*
 * Checks the plane's 3 by 3 transforms on points that carry a third coordinate w. Points act as
 * row vectors: a matrix's first row is the image of the x axis, and in a product the left factor
 * acts first. Results made of exact arithmetic are compared with ==, those that pass through sine
 * and cosine with a small tolerance.
 */
#include "common/Fault.h"
#include "plane/Matrix3.h"
#include "plane/Plane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double Pi = std::numbers::pi;

// The tolerance is absolute because cos(Pi / 2) comes out near 6e-17, not 0.
void expectNear(const WorldPoint& actual, const WorldPoint& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.w, expected.w, 1e-12);
}

TEST(Matrix, RotationByAQuarterTurnIsCounterClockwise)
{
    expectNear(TransformPoint({1, 0, 1}, RotationMatrix(Pi / 2)), {0, 1, 1});
    expectNear(TransformPoint({0, 1, 1}, RotationMatrix(Pi / 2)), {-1, 0, 1});
}

TEST(Matrix, TranslationMovesOnlyPointsThatCarryWOne)
{
    // The 99 must have no effect: x becomes 1 + 2 = 3, y 1 - 3 = -2, and w stays 1.
    const Matrix3 move = TranslationMatrix({2, -3, 99});
    EXPECT_EQ(TransformPoint({1, 1, 1}, move), (WorldPoint{3, -2, 1}));
    EXPECT_EQ(TransformPoint({1, 1, 0}, move), (WorldPoint{1, 1, 0}));
}

TEST(Matrix, ProductAppliesTheLeftMatrixFirst)
{
    // Turning first takes (1, 0) to (0, 1) and then to (10, 1); moving first takes it to (11, 0)
    // and then to (0, 11).
    const Matrix3 turnThenMove = MultiplyMatrix(RotationMatrix(Pi / 2), TranslationMatrix({10, 0, 1}));
    const Matrix3 moveThenTurn = MultiplyMatrix(TranslationMatrix({10, 0, 1}), RotationMatrix(Pi / 2));
    expectNear(TransformPoint({1, 0, 1}, turnThenMove), {10, 1, 1});
    expectNear(TransformPoint({1, 0, 1}, moveThenTurn), {0, 11, 1});
}

TEST(Matrix, ScalingScalesXAndYAboutTheOrigin)
{
    EXPECT_EQ(TransformPoint({-1, 3, 1}, ScalingMatrix(0.5)), (WorldPoint{-0.5, 1.5, 1}));
}

TEST(Matrix, RotationAboutAPointKeepsThePoint)
{
    const WorldPoint q{2, 5, 1};
    const Matrix3 m = RotationAboutPoint(q, 0.7);
    expectNear(TransformPoint(q, m), q);
    // The point lies (1, 0) from q; half a turn makes that (-1, 0), so x is 2 - 1 = 1.
    expectNear(TransformPoint({3, 5, 1}, RotationAboutPoint(q, Pi)), {1, 5, 1});
}

TEST(Matrix, RollingWithoutArcIsTheIdentity)
{
    EXPECT_EQ(RollingMatrix({0, 0, 1}, {3, 0, 1}, 2, 1, 0, RollSide::Outside), Matrix3::identity());
    EXPECT_EQ(RollingMatrix({0, 0, 1}, {1, 0, 1}, 2, 1, 0, RollSide::Inside), Matrix3::identity());
}

struct RollingCase {
    RollSide side;
    double centreDistance;  // R + r outside, R - r inside
    double turn;            // s / R + s / r outside, s / R - s / r inside
};

class Rolling : public testing::TestWithParam<RollingCase> {};

TEST_P(Rolling, MovesTheCentreAboutTheFixedCircleAndTurnsTheWheel)
{
    const double R = 2, r = 0.5, s = 0.9;
    const RollingCase c = GetParam();
    // The centre swings by s / R = 0.45 rad. The wheel turns by 0.45 + 1.8 = 2.25 outside and by
    // 0.45 - 1.8 = -1.35, clockwise, inside.
    const Matrix3 m = RollingMatrix({0, 0, 1}, {c.centreDistance, 0, 1}, R, r, s, c.side);
    expectNear(TransformPoint({c.centreDistance, 0, 1}, m),
               {c.centreDistance * std::cos(s / R), c.centreDistance * std::sin(s / R), 1});
    EXPECT_NEAR(m[0][0], std::cos(c.turn), 1e-12);
    EXPECT_NEAR(m[0][1], std::sin(c.turn), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(BothSides, Rolling,
                         testing::Values(RollingCase{RollSide::Outside, 2.5, 0.9 / 2 + 0.9 / 0.5},
                                         RollingCase{RollSide::Inside, 1.5, 0.9 / 2 - 0.9 / 0.5}));

TEST(Matrix, RollingOnACircleOfRadiusZeroIsAFault)
{
    EXPECT_THROW(RollingMatrix({0, 0, 1}, {1, 0, 1}, 0, 1, 0.5, RollSide::Outside), Fault);
}

TEST(Matrix, PlaneOffersTheOperationsUnderTheirNames)
{
    Plane plane(PlaneProfile::peanopuzzle());
    // Scaling comes first: 1 becomes 2, then 3. The other order would give 4.
    plane.M = plane.MultiplyMatrix(plane.ScalingMatrix(2), plane.TranslationMatrix({1, 1, 1}));
    EXPECT_EQ(plane.TransformPoint({1, 1, 1}, plane.M), (WorldPoint{3, 3, 1}));
}

}  // namespace
