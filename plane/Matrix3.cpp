/*
 * Builds and applies the 3 x 3 matrices for moving points in the plane. Sums of products are
 * gathered in long double and pass through checkedResult before they are stored as doubles. Larger
 * motions are chained from simpler ones: a rotation about a point is a rotation between two
 * translations, and a roll is two such rotations, the second about a centre that the first has
 * already moved.
 */
#include "plane/Matrix3.h"

#include "common/Fault.h"

#include <cmath>

namespace {

// A quotient formed in 80 bits; a zero divisor is the processor's fault.
long double divided(long double a, long double b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            Fault::invalidOperation();
        Fault::divisionByZero();
    }
    return a / b;
}

}  // namespace

Matrix3 Matrix3::identity()
{
    Matrix3 m;
    m[0][0] = m[1][1] = m[2][2] = 1;
    return m;
}

WorldPoint TransformPoint(const WorldPoint& P, const Matrix3& M)
{
    // The third row is weighted by P.w, so a translation moves a point with w = 1 and leaves one
    // with w = 0 in place. The result is not divided by its own w.
    double q[3];
    for (int j = 0; j < 3; ++j) {
        long double sum = static_cast<long double>(P.x) * M[0][j];
        sum += static_cast<long double>(P.y) * M[1][j];
        sum += static_cast<long double>(P.w) * M[2][j];
        q[j] = checkedResult(sum);
    }
    return {q[0], q[1], q[2]};
}

Matrix3 TranslationMatrix(const WorldPoint& D)
{
    Matrix3 m = Matrix3::identity();
    m[2][0] = D.x;
    m[2][1] = D.y;
    return m;
}

Matrix3 RotationMatrix(double angle)
{
    const double c = checkedResult(std::cos(static_cast<long double>(angle)));
    const double s = checkedResult(std::sin(static_cast<long double>(angle)));
    Matrix3 m;
    m[0] = {c, s, 0};
    m[1] = {-s, c, 0};
    m[2] = {0, 0, 1};
    return m;
}

Matrix3 ScalingMatrix(double s)
{
    Matrix3 m;
    m[0][0] = s;
    m[1][1] = s;
    m[2][2] = 1;
    return m;
}

Matrix3 MultiplyMatrix(const Matrix3& A, const Matrix3& B)
{
    Matrix3 c;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            long double sum = 0;
            for (int k = 0; k < 3; ++k)
                sum += static_cast<long double>(A[i][k]) * B[k][j];
            c[i][j] = checkedResult(sum);
        }
    return c;
}

Matrix3 RotationAboutPoint(const WorldPoint& Q, double angle)
{
    const Matrix3 toOrigin = TranslationMatrix({-Q.x, -Q.y, 1});
    return MultiplyMatrix(MultiplyMatrix(toOrigin, RotationMatrix(angle)), TranslationMatrix(Q));
}

Matrix3 RollingMatrix(const WorldPoint& A, const WorldPoint& B, double R, double r, double s, RollSide side)
{
    // With A = (0, 0), B = (3, 0), R = 2, r = 1 and s = pi, travel turns by pi / 2 and takes the
    // centre to (0, 3); spin then turns by pi about (0, 3). The centre must be moved first,
    // because spin turns about its new place.
    const Matrix3 travel = RotationAboutPoint(A, checkedResult(divided(s, R)));
    const WorldPoint centre = TransformPoint(B, travel);
    const double turn = checkedResult(divided(s, r));
    const Matrix3 spin = RotationAboutPoint(centre, side == RollSide::Inside ? -turn : turn);
    return MultiplyMatrix(travel, spin);
}
