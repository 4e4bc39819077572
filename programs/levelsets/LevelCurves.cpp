#include "programs/levelsets/LevelCurves.h"

#include "common/Fault.h"

#include <cmath>

std::int64_t BandIndex(double v)
{
    // 4*v is exact in 80 bits; the cut must fit 32 bits like the processor's conversion.
    const long double cut = std::trunc(4.0L * static_cast<long double>(v));
    if (!(cut >= -2147483648.0L && cut <= 2147483647.0L))
        Fault::invalidOperation();
    const auto n = static_cast<std::int64_t>(cut);
    return v < 0 ? n - 1 : n;
}

std::uint8_t ClassOf(std::int64_t band, BandRule rule)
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
