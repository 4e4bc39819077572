#include "Sampling.h"

std::int64_t CountSegments(double start, double step, double end, std::int64_t limit)
{
    double sample = start;
    std::int64_t count = 0;
    do {
        sample = NextSample(sample, step);
        ++count;
    } while (sample <= end && count <= limit);
    return count;
}

bool SamplingEnds(double start, double step, double end)
{
    return CountSegments(start, step, end) <= MaximumSegments;
}
