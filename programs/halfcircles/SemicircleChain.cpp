/*
 * Samples the arcs of a chain of semicircles and finds each next centre, so that consecutive arcs
 * join.
 */
#include "programs/halfcircles/SemicircleChain.h"

#include "common/Fault.h"

#include <cmath>
#include <numbers>

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;
const double Step = static_cast<double>(Pi / 100);

}  // namespace

int semicirclePoints(PointArray& Points, double Cx, double Cy, double r, int k)
{
    const bool upper = k % 2 == 0;
    const long double last = upper ? Pi : 2 * Pi;
    double t = upper ? 0.0 : static_cast<double>(Pi);
    int i = 0;
    do {
        Points.at(static_cast<std::size_t>(i)).x = checkedResult(Cx + r * std::cos(static_cast<long double>(t)));
        Points.at(static_cast<std::size_t>(i)).y = checkedResult(Cy + r * std::sin(static_cast<long double>(t)));
        ++i;
        t = static_cast<double>(static_cast<long double>(t) + Step);
    } while (t <= last);
    return i;
}

double nextCentreX(double endX, double nextR, int k)
{
    // An odd link starts at its left end, so its centre lies to the right: endX -1 and nextR 2
    // give 1 after an even k, -3 after an odd one.
    return checkedResult(k % 2 == 0 ? static_cast<long double>(endX) + nextR : static_cast<long double>(endX) - nextR);
}
