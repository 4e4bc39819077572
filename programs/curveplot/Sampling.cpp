/*
 * Counts segments by taking the steps themselves; the test follows the step, so even start > end
 * counts one segment.
 */
#include "Sampling.h"

std::int64_t countSegments(double start, double step, double end, std::int64_t limit)
{
    double sample = start;
    std::int64_t count = 0;
    do {
        sample = nextSample(sample, step);
        ++count;
    } while (sample <= end && count <= limit);
    return count;
}

bool samplingEnds(double start, double step, double end) { return countSegments(start, step, end) <= MaximumSegments; }
