#include "programs/levelsets/LevelCurves.h"

#include "common/Fault.h"

std::int64_t bandIndex(double v)
{
    // Scaling by 4 is exact (an overflow becomes infinity and is refused below). The cut
    // fits 32 bits exactly when -2^31 - 1 < 4v < 2^31; NaN fails both tests.
    const double four = 4.0 * v;
    if (!(four > -2147483649.0 && four < 2147483648.0))
        Fault::invalidOperation();
    const auto n = static_cast<std::int64_t>(four);  // cuts toward zero
    return v < 0 ? n - 1 : n;
}

std::uint8_t classOf(std::int64_t band, BandRule rule)
{
    if (rule == BandRule::Zero)
        return band < 0 ? NegativeClass : PositiveClass;
    return band % 2 != 0 ? NegativeClass : PositiveClass;
}

BandGrid::BandGrid(int width, int height) : width_(width), height_(height)
{
    if (width < 1 || height < 1 || width > MaxSize || height > MaxSize)
        Fault::rangeCheck();
    cells_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), NegativeClass);
}
