// termsum's loop at n = 10^8 in the six-byte accumulator, beside the same loop accumulating
// in plain long double. Prints the best of a few runs of each and their ratio.
//   bench_numeric [n] [runs]
#include "programs/numeric/NumericDemos.h"

#include "common/NumberFormat.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

// The peer: the very loop of SeriesSumRightToLeft with the narrowing left out.
[[gnu::noinline]] long double plainSum(std::int64_t n)
{
    long double s = 0;
    for (std::int64_t a = n; a >= 0; --a) {
        const long double q = 4.0L / static_cast<long double>(2 * a + 1);
        s = (a % 2 == 0) ? s + q : s - q;
    }
    return s;
}

struct Timing {
    double seconds;
    long double sum;
};

Timing best(int runs, const std::function<long double()>& run)
{
    Timing result{1e300, 0};
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const long double sum = run();
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        result = {std::min(result.seconds, elapsed.count()), sum};
    }
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::int64_t n = argc > 1 ? std::atoll(argv[1]) : 100000000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;

    const Timing six = best(runs, [n] { return SeriesSumRightToLeft(n).value(); });
    const Timing plain = best(runs, [n] { return plainSum(n); });

    std::printf("termsum, n = %lld, from the last term to the first, best of %d runs\n", static_cast<long long>(n), runs);
    std::printf("  SixByteReal accumulator (ours): %8.3f s   s = %s\n", six.seconds, FormatGeneral(six.sum, '.').c_str());
    std::printf("  plain long double (peer):       %8.3f s   s = %s\n", plain.seconds, FormatGeneral(plain.sum, '.').c_str());
    std::printf("  ratio ours/peer: %.2f (goal: at most 2)\n", six.seconds / plain.seconds);
    return 0;
}
