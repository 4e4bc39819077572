// termsum's loop at n = 10^8: the sum in fixed point (the six-byte real's sums, bit for bit)
// beside the same loop accumulating in plain long double (goal: at most 1.5 times as long),
// and the loop it replaced, which narrows every sum (SixByteSum), for reference. Before the
// figures it checks once that the two six-byte sums agree bit for bit.
//   bench_numeric [FILTER]
#include "programs/numeric/FixedPointSum.h"
#include "programs/numeric/NumericDemos.h"

#include "PeerBench.h"

#include <cstdint>
#include <cstdio>

namespace {

constexpr std::int64_t Terms = 100'000'000;

// The peer: the very loop of seriesSumRightToLeft with the narrowing left out.
[[gnu::noinline]] long double plainSum(std::int64_t n)
{
    long double s = 0;
    for (std::int64_t a = n; a >= 0; --a) {
        const long double q = 4.0L / static_cast<long double>(2 * a + 1);
        s = (a % 2 == 0) ? s + q : s - q;
    }
    return s;
}

// The loop that the fixed-point sum replaced.
[[gnu::noinline]] SixByteReal narrowingEverySum(std::int64_t n)
{
    SixByteSum s;
    for (std::int64_t a = n; a >= 0; --a) {
        const long double q = 4.0L / static_cast<long double>(2 * a + 1);
        s.add((a % 2 == 0) ? q : -q);
    }
    return s.value();
}

void sixByteSum(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(seriesSumRightToLeft(Terms).value());
}

void longDoubleSum(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(plainSum(Terms));
}

void sixByteSumNarrowing(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(narrowingEverySum(Terms).value());
}

}  // namespace

int main(int argc, char** argv)
{
    if (!(seriesSumFromTheEnd(Terms) == narrowingEverySum(Terms))) {
        std::fprintf(stderr, "termsum: the fixed-point sum of 10^8 terms differs from the narrowing loop's\n");
        return 1;
    }
    bestOfThree(benchmark::RegisterBenchmark("termsum/1e8/SixByteReal", sixByteSum))
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    bestOfThree(benchmark::RegisterBenchmark("termsum/1e8/peer:longDouble", longDoubleSum))
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    bestOfThree(benchmark::RegisterBenchmark("termsum/1e8/narrowingEverySum", sixByteSumNarrowing))
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    return runWithPeers(argc, argv,
                        {{"termsum/1e8/SixByteReal", "termsum/1e8/peer:longDouble", 1.5},
                         {"termsum/1e8/narrowingEverySum", "termsum/1e8/peer:longDouble", 0}});
}
