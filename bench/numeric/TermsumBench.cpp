// termsum's loop at n = 10^8 in the six-byte accumulator, beside the same loop accumulating
// in plain long double (goal: at most 2 times as long).
//   bench_numeric [FILTER]
#include "programs/numeric/NumericDemos.h"

#include "PeerBench.h"

#include <cstdint>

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

}  // namespace

int main(int argc, char** argv)
{
    bestOfThree(benchmark::RegisterBenchmark("termsum/1e8/SixByteReal", sixByteSum))->Iterations(1)->Unit(benchmark::kMillisecond);
    bestOfThree(benchmark::RegisterBenchmark("termsum/1e8/peer:longDouble", longDoubleSum))->Iterations(1)->Unit(benchmark::kMillisecond);
    return runWithPeers(argc, argv, {{"termsum/1e8/SixByteReal", "termsum/1e8/peer:longDouble", 2}});
}
