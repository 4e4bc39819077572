// The elementary functions of the engine against MPFR, which shares no code with them.
//
// For every argument (a double, as the engine passes them) the exact value y is computed with
// 256 bits. Two checks:
// - stored: the kernel's result rounded to a double is the double nearest to some point of
//   [y - u, y + u], u being a unit in the last place of the extended format at y;
// - extended: the 80-bit result itself lies within that interval.
// In the Release build each function is checked on a million arguments over its useful range
// and on a quarter or a tenth of that in each class of edge cases; the sanitizer build
// (SUITE_SANITIZE), where MPFR and the kernels run many times slower, takes a hundred times
// fewer. The largest errors are printed per class.
#include "plane/expression/Kernels.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

#ifdef KERNEL_TEST_SHORT
constexpr int Arguments = 10'000;
#else
constexpr int Arguments = 1'000'000;
#endif

using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

class Exact {
public:
    Exact() { mpfr_inits2(256, y_, t_, nullptr); }
    ~Exact() { mpfr_clears(y_, t_, nullptr); }
    Exact(const Exact&) = delete;
    Exact& operator=(const Exact&) = delete;

    // The error of `result` in units of the extended format at the exact value.
    double error(MpfrFunction f, double x, long double result)
    {
        mpfr_set_d(t_, x, MPFR_RNDN);
        f(y_, t_, MPFR_RNDN);
        mpfr_set_ld(t_, result, MPFR_RNDN);
        mpfr_sub(t_, t_, y_, MPFR_RNDN);
        if (mpfr_zero_p(y_))
            return mpfr_zero_p(t_) ? 0 : INFINITY;
        // One unit: 2^(exponent - 64) with MPFR's exponent (the value is 0.1xxx * 2^exponent).
        mpfr_mul_2si(t_, t_, 64 - mpfr_get_exp(y_), MPFR_RNDN);
        return std::fabs(mpfr_get_d(t_, MPFR_RNDN));
    }

    // Whether `stored` is the double nearest to a point within `units` extended units of y
    // (y from the last call of error).
    bool storedWithin(double stored, double units)
    {
        mpfr_t bound;
        mpfr_init2(bound, 256);
        mpfr_set_d(bound, units, MPFR_RNDN);
        mpfr_mul_2si(bound, bound, mpfr_get_exp(y_) - 64, MPFR_RNDN);
        mpfr_sub(t_, y_, bound, MPFR_RNDN);
        const double low = mpfr_get_d(t_, MPFR_RNDN);
        mpfr_add(t_, y_, bound, MPFR_RNDN);
        const double high = mpfr_get_d(t_, MPFR_RNDN);
        mpfr_clear(bound);
        return low <= stored && stored <= high;
    }

private:
    mpfr_t y_, t_;
};

struct Stats {
    double worst = 0;
    double worstArgument = 0;
    int storedFailures = 0;
    double firstStoredFailure = 0;
};

// Checks `kernel` against `exact` on every argument; prints and returns the findings.
Stats check(const char* name, const char* argumentClass, long double (*kernel)(long double), MpfrFunction exact,
            const std::vector<double>& arguments, double extendedBound)
{
    Exact oracle;
    Stats stats;
    for (const double x : arguments) {
        const long double result = kernel(x);
        const double error = oracle.error(exact, x, result);
        if (error > stats.worst) {
            stats.worst = error;
            stats.worstArgument = x;
        }
        const double stored = static_cast<double>(result);
        if (!oracle.storedWithin(stored, 1)) {
            if (stats.storedFailures++ == 0)
                stats.firstStoredFailure = x;
        }
    }
    std::printf("%-6s %-28s %8zu arguments: largest error %.3f units (at %a)\n", name, argumentClass, arguments.size(),
                stats.worst, stats.worstArgument);
    EXPECT_EQ(stats.storedFailures, 0) << name << " " << argumentClass << ": first stored failure at " << std::hexfloat
                                       << stats.firstStoredFailure;
    EXPECT_LE(stats.worst, extendedBound)
        << name << " " << argumentClass << " at " << std::hexfloat << stats.worstArgument;
    return stats;
}

// The double `steps` places away from x in magnitude (x not 0).
double step(double x, int steps)
{
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) + static_cast<std::int64_t>(steps));
}

enum class Side { Both, Below };

// Generators of arguments, all seeded: a failure is reproducible.
class Sampler {
public:
    explicit Sampler(std::uint64_t seed) : random_(seed) {}

    std::vector<double> uniform(double from, double to, int count = Arguments)
    {
        std::uniform_real_distribution<double> pick(from, to);
        std::vector<double> values(count);
        for (double& v : values)
            v = pick(random_);
        return values;
    }

    // Magnitudes spread evenly over the binades from 2^lowExponent to 2^highExponent, both signs
    // unless `positive`.
    std::vector<double> logarithmic(int lowExponent, int highExponent, bool positive = false, int count = Arguments)
    {
        std::uniform_real_distribution<double> exponent(lowExponent, highExponent);
        std::vector<double> values(count);
        for (double& v : values) {
            v = std::exp2(exponent(random_));
            if (!positive && (random_() & 1))
                v = -v;
        }
        return values;
    }

    // The doubles nearest to k pi/2 and their neighbours (a few units apart), for k spread
    // logarithmically up to 2^maxBits.
    std::vector<double> nearHalfPiMultiples(int maxBits, int count = Arguments)
    {
        return nearPiMultiples(maxBits, count, 1, false);
    }

    // The same next to the odd multiples of pi/128, where the sine table's entry changes.
    std::vector<double> nearOddMultiplesOfPiOver128(int maxBits, int count = Arguments)
    {
        return nearPiMultiples(maxBits, count, 7, true);
    }

    // The doubles within `range` steps of x in magnitude (none beyond the largest double).
    std::vector<double> around(double x, int range, int count = Arguments, Side side = Side::Both)
    {
        std::uniform_int_distribution<int> offset(-range, side == Side::Both ? range : 0);
        std::vector<double> values(count);
        for (double& v : values) {
            v = step(x, offset(random_));
            if (!(std::fabs(v) <= DBL_MAX))
                v = x;
        }
        return values;
    }

private:
    // The doubles nearest to k pi / 2^shift (k odd if asked) and their neighbours.
    std::vector<double> nearPiMultiples(int maxBits, int count, int shift, bool odd)
    {
        mpfr_t value;
        mpfr_init2(value, 2200);
        std::vector<double> values;
        values.reserve(count);
        std::uniform_int_distribution<int> bits(1, maxBits), neighbour(-3, 3);
        while (int(values.size()) < count) {
            // k: a random integer of the chosen number of bits, built from 64-bit words.
            const int n = bits(random_);
            mpfr_set_ui(value, 1, MPFR_RNDN);
            for (int done = 1; done < n; done += 32) {
                const int take = std::min(32, n - done);
                mpfr_mul_2ui(value, value, take, MPFR_RNDN);
                mpfr_add_ui(value, value, random_() & ((1ull << take) - 1), MPFR_RNDN);
            }
            if (odd) {
                mpfr_mul_2ui(value, value, 1, MPFR_RNDN);
                mpfr_add_ui(value, value, 1, MPFR_RNDN);
            }
            mpfr_t pi;
            mpfr_init2(pi, 2200);
            mpfr_const_pi(pi, MPFR_RNDN);
            mpfr_mul(value, value, pi, MPFR_RNDN);
            mpfr_div_2ui(value, value, static_cast<unsigned long>(shift), MPFR_RNDN);
            mpfr_clear(pi);
            const double x = step(mpfr_get_d(value, MPFR_RNDN), neighbour(random_));
            if (!(std::fabs(x) <= DBL_MAX))
                continue;
            values.push_back((random_() & 1) ? -x : x);
        }
        mpfr_clear(value);
        return values;
    }

    std::mt19937_64 random_;
};

// The double closest to a multiple of pi/2 of all (6381956970095103 2^797, about 2^-61 from
// it), and the doubles nearest to k pi/2 for k = 1 .. 8.
const std::vector<double> HardReductions = {
    0x1.6ac5b262ca1ffp+849, 0x1.921fb54442d18p+0, 0x1.921fb54442d18p+1, 0x1.2d97c7f3321d2p+2, 0x1.921fb54442d18p+2,
    0x1.f6a7a2955385ep+2,   0x1.2d97c7f3321d2p+3, 0x1.5fdbbe9bba775p+3, 0x1.921fb54442d18p+3, -0x1.6ac5b262ca1ffp+849,
};

TEST(KernelAccuracy, SineAndCosineOverTheUsefulRange)
{
    Sampler a(1);
    check("sin", "uniform -10..10", kernel::sin, mpfr_sin, a.uniform(-10, 10), 1);
    check("cos", "uniform -10..10", kernel::cos, mpfr_cos, a.uniform(-10, 10), 1);
    check("sin", "uniform -1000..1000", kernel::sin, mpfr_sin, a.uniform(-1000, 1000), 1);
    check("cos", "uniform -1000..1000", kernel::cos, mpfr_cos, a.uniform(-1000, 1000), 1);
}

TEST(KernelAccuracy, SineAndCosineOfTinyAndHugeArguments)
{
    Sampler a(2);
    check("sin", "tiny 2^-1074..2^-1", kernel::sin, mpfr_sin, a.logarithmic(-1074, -1, false, Arguments / 4), 1);
    check("cos", "tiny 2^-1074..2^-1", kernel::cos, mpfr_cos, a.logarithmic(-1074, -1, false, Arguments / 4), 1);
    check("sin", "huge 2^20..2^1023", kernel::sin, mpfr_sin, a.logarithmic(20, 1023, false, Arguments / 10), 1);
    check("cos", "huge 2^20..2^1023", kernel::cos, mpfr_cos, a.logarithmic(20, 1023, false, Arguments / 10), 1);
    check("sin", "hard reductions", kernel::sin, mpfr_sin, HardReductions, 1);
    check("cos", "hard reductions", kernel::cos, mpfr_cos, HardReductions, 1);
    check("sin", "largest doubles", kernel::sin, mpfr_sin, a.around(DBL_MAX, 1000, 2000), 1);
}

TEST(KernelAccuracy, SineAndCosineNearMultiplesOfHalfPi)
{
    Sampler a(3);
    check("sin", "near k pi/2, k < 2^20", kernel::sin, mpfr_sin, a.nearHalfPiMultiples(20, Arguments / 4), 1);
    check("cos", "near k pi/2, k < 2^20", kernel::cos, mpfr_cos, a.nearHalfPiMultiples(20, Arguments / 4), 1);
    check("sin", "near k pi/2, k < 2^1024", kernel::sin, mpfr_sin, a.nearHalfPiMultiples(1024, Arguments / 10), 1);
    check("cos", "near k pi/2, k < 2^1024", kernel::cos, mpfr_cos, a.nearHalfPiMultiples(1024, Arguments / 10), 1);
}

// Also next to the odd multiples of pi/128, where the sine table's entry changes.
TEST(KernelAccuracy, SineAndCosineWhereTheTableEntryChanges)
{
    Sampler a(11);
    check("sin", "near odd k pi/128, k < 2^15", kernel::sin, mpfr_sin, a.nearOddMultiplesOfPiOver128(15, Arguments / 4),
          1);
    check("cos", "near odd k pi/128, k < 2^15", kernel::cos, mpfr_cos, a.nearOddMultiplesOfPiOver128(15, Arguments / 4),
          1);
    check("sin", "near odd k pi/128, k < 2^30", kernel::sin, mpfr_sin,
          a.nearOddMultiplesOfPiOver128(30, Arguments / 10), 1);
}

bool sameBits(long double a, long double b) { return std::memcmp(&a, &b, 10) == 0; }

// sin and cos from the table against the reference (the reduction by pi/2 and two polynomials,
// the kernels' first values): for every argument the engine stores the same double, and the
// extended results are within two units of each other (each lies within about one of the exact
// value). Below 2^-40 they are the same bits: the engine compares the cosine with the
// tangent's threshold, 10^-15, in the extended format. A double passed as a long double gives
// the same as the double itself, and the entries that answer the stored double (which may skip
// the extended value) give the bits of the reference's value stored.
void expectTheReferenceStoredValues(const char* argumentClass, const std::vector<double>& arguments)
{
    using Function = long double (*)(long double);
    struct Pair {
        const char* name;
        Function table, reference;
        long double (*fromDouble)(double);
        double (*stored)(double) noexcept;
    };
    const Pair pairs[] = {
        {"sin", kernel::sin, kernel::reference::sin, kernel::sin, kernel::storedSin},
        {"cos", kernel::cos, kernel::reference::cos, kernel::cos, kernel::storedCos},
    };
    int differentExtended = 0;
    for (const Pair& f : pairs) {
        for (const double x : arguments) {
            const long double value = f.fromDouble(x), reference = f.reference(x);
            ASSERT_EQ(static_cast<double>(value), static_cast<double>(reference))
                << f.name << " " << argumentClass << " at " << std::hexfloat << x;
            ASSERT_TRUE(sameBits(f.table(x), value)) << f.name << " " << argumentClass << " at " << std::hexfloat << x;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(f.stored(x)), std::bit_cast<std::uint64_t>(double(reference)))
                << f.name << " " << argumentClass << " at " << std::hexfloat << x;
            if (std::fabs(reference) < 0x1p-40L) {
                ASSERT_TRUE(sameBits(value, reference))
                    << f.name << " " << argumentClass << " at " << std::hexfloat << x;
            } else if (value != reference) {
                ++differentExtended;
                const long double unit = std::ldexp(1.0L, std::ilogb(reference) - 63);
                ASSERT_LE(std::fabs(value - reference), 2 * unit)
                    << f.name << " " << argumentClass << " at " << std::hexfloat << x;
            }
        }
    }
    std::printf("sin/cos %-28s %8zu arguments: stored the same; %d extended results a unit or two apart\n",
                argumentClass, arguments.size(), differentExtended);
}

TEST(KernelAccuracy, SineAndCosineStoreTheReferenceDoubles)
{
    Sampler a(12);
    expectTheReferenceStoredValues("uniform -10..10", a.uniform(-10, 10, 4 * Arguments));
    expectTheReferenceStoredValues("uniform -1000..1000", a.uniform(-1000, 1000, 2 * Arguments));
    expectTheReferenceStoredValues("uniform -2^19..2^19", a.uniform(-0x1p19, 0x1p19));
    expectTheReferenceStoredValues("all binades", a.logarithmic(-1074, 1023));
    expectTheReferenceStoredValues("near k pi/2, k < 2^20", a.nearHalfPiMultiples(20, Arguments / 4));
    expectTheReferenceStoredValues("near k pi/2, k < 2^1024", a.nearHalfPiMultiples(1024, Arguments / 10));
    expectTheReferenceStoredValues("near odd k pi/128, k < 2^15", a.nearOddMultiplesOfPiOver128(15, Arguments / 4));
    expectTheReferenceStoredValues("hard reductions", HardReductions);
    expectTheReferenceStoredValues("largest doubles", a.around(DBL_MAX, 1000, 2000));
    // The signed zeros.
    EXPECT_TRUE(std::signbit(kernel::sin(-0.0)));
    EXPECT_TRUE(std::signbit(kernel::sin(-0.0L)));
    EXPECT_EQ(kernel::cos(-0.0), 1);
}

TEST(KernelAccuracy, Tangent)
{
    Sampler a(4);
    check("tan", "uniform -10..10", kernel::tan, mpfr_tan, a.uniform(-10, 10), 1);
    check("tan", "tiny 2^-1074..2^-1", kernel::tan, mpfr_tan, a.logarithmic(-1074, -1, false, Arguments / 4), 1);
    check("tan", "huge 2^20..2^1023", kernel::tan, mpfr_tan, a.logarithmic(20, 1023, false, Arguments / 10), 1);
    check("tan", "near k pi/2, k < 2^20", kernel::tan, mpfr_tan, a.nearHalfPiMultiples(20, Arguments / 4), 1);
    check("tan", "near k pi/2, k < 2^1024", kernel::tan, mpfr_tan, a.nearHalfPiMultiples(1024, Arguments / 10), 1);
    check("tan", "hard reductions", kernel::tan, mpfr_tan, HardReductions, 1);
}

TEST(KernelAccuracy, SinCosGivesTheValuesOfSinAndCos)
{
    Sampler a(5);
    for (const std::vector<double>& values :
         {a.uniform(-100, 100, 100'000), a.logarithmic(-1074, 1023, false, 100'000)}) {
        for (const double x : values) {
            long double s = 0, c = 0;
            kernel::sinCos(x, s, c);
            ASSERT_EQ(s, kernel::sin(x)) << std::hexfloat << x;
            ASSERT_EQ(c, kernel::cos(x)) << std::hexfloat << x;
        }
    }
}

TEST(KernelAccuracy, Exponential)
{
    Sampler a(6);
    check("exp", "uniform -50..50", kernel::exp, mpfr_exp, a.uniform(-50, 50), 1);
    check("exp", "uniform -745..710", kernel::exp, mpfr_exp, a.uniform(-745.2, 709.8), 1);
    check("exp", "tiny 2^-1074..2^-1", kernel::exp, mpfr_exp, a.logarithmic(-1074, -1, false, Arguments / 4), 1);
    check("exp", "near overflow 709.78", kernel::exp, mpfr_exp, a.around(709.782712893384, 100000, Arguments / 4), 1);
    check("exp", "near underflow -708.4", kernel::exp, mpfr_exp, a.around(-708.3964185322641, 100000, Arguments / 4),
          1);
    check("exp", "near -745.13", kernel::exp, mpfr_exp, a.around(-745.1332191019411, 100000, Arguments / 4), 1);
}

// Beyond the double range: an overflow of the store (the engine's fault) and 0 below.
TEST(KernelAccuracy, ExponentialBeyondTheDoubleRange)
{
    for (const double x : {709.79, 710.0, 1000.0, 11356.0, 11357.0, 1e5, 1e300, DBL_MAX})
        EXPECT_TRUE(std::isinf(static_cast<double>(kernel::exp(x)))) << x;
    for (const double x : {-745.14, -746.0, -1000.0, -11400.0, -1e5, -1e300, -DBL_MAX})
        EXPECT_EQ(static_cast<double>(kernel::exp(x)), 0.0) << x;
    EXPECT_EQ(kernel::exp(0), 1);
}

TEST(KernelAccuracy, Logarithm)
{
    Sampler a(7);
    check("ln", "uniform 0..100", kernel::ln, mpfr_log, a.uniform(1e-15, 100), 1);
    check("ln", "all binades", kernel::ln, mpfr_log, a.logarithmic(-1074, 1023, true), 1);
    check("ln", "near 1", kernel::ln, mpfr_log, a.uniform(0.99, 1.01, Arguments / 2), 1);
    check("ln", "next to 1", kernel::ln, mpfr_log, a.around(1, 100000, Arguments / 4), 1);
    check("ln", "largest doubles", kernel::ln, mpfr_log, a.around(DBL_MAX, 1000, 2000), 1);
    check("ln", "subnormal", kernel::ln, mpfr_log, a.logarithmic(-1074, -1023, true, 10000), 1);
}

TEST(KernelAccuracy, Arctangent)
{
    Sampler a(8);
    check("atan", "uniform -10..10", kernel::atan, mpfr_atan, a.uniform(-10, 10), 1);
    check("atan", "all binades", kernel::atan, mpfr_atan, a.logarithmic(-1074, 1023), 1);
    check("atan", "table edge 2^-6", kernel::atan, mpfr_atan, a.around(0x1p-6, 1000, 10000), 1);
    check("atan", "table edge 2^6", kernel::atan, mpfr_atan, a.around(0x1p6, 1000, 10000), 1);
}

TEST(KernelAccuracy, ArcsineAndArccosine)
{
    Sampler a(9);
    check("asin", "uniform -1..1", kernel::asin, mpfr_asin, a.uniform(-1, 1), 1);
    check("acos", "uniform -1..1", kernel::acos, mpfr_acos, a.uniform(-1, 1), 1);
    check("asin", "tiny", kernel::asin, mpfr_asin, a.logarithmic(-1074, -1, false, Arguments / 4), 1);
    check("acos", "tiny", kernel::acos, mpfr_acos, a.logarithmic(-1074, -1, false, Arguments / 4), 1);
    for (const double edge : {1.0, -1.0}) {
        // Within the domain only: the steps from +-1 toward 0 (negative steps from 1 go down).
        const std::string name = edge > 0 ? "next to 1" : "next to -1";
        check("asin", name.c_str(), kernel::asin, mpfr_asin, a.around(edge, 100000, Arguments / 4, Side::Below), 1);
        check("acos", name.c_str(), kernel::acos, mpfr_acos, a.around(edge, 100000, Arguments / 4, Side::Below), 1);
    }
    for (const double edge : {0.70710678118654752, -0.70710678118654752}) {
        check("asin", "near 1/sqrt 2", kernel::asin, mpfr_asin, a.around(edge, 100000, Arguments / 10), 1);
        check("acos", "near 1/sqrt 2", kernel::acos, mpfr_acos, a.around(edge, 100000, Arguments / 10), 1);
    }
}

// The ends of the domain, where the root of 1 - x^2 is 0, and the signed zeros.
TEST(KernelAccuracy, ArcsineAndArccosineAtTheEnds)
{
    constexpr long double halfPi = 0xc.90fdaa22168c235p-3L, pi = 0xc.90fdaa22168c235p-2L;  // rounded
    EXPECT_EQ(kernel::asin(1.0L), halfPi);
    EXPECT_EQ(kernel::asin(-1.0L), -halfPi);
    EXPECT_EQ(kernel::acos(1.0L), 0);
    EXPECT_EQ(kernel::acos(-1.0L), pi);
    EXPECT_EQ(kernel::acos(0.0L), halfPi);
    EXPECT_TRUE(std::signbit(kernel::asin(-0.0L)));
    EXPECT_TRUE(std::signbit(kernel::sin(-0.0L)));
    EXPECT_TRUE(std::signbit(kernel::tan(-0.0L)));
    EXPECT_TRUE(std::signbit(kernel::atan(-0.0L)));
}

TEST(KernelAccuracy, SquareRoot)
{
    Sampler a(10);
    check("sqrt", "all binades", kernel::sqrt, mpfr_sqrt, a.logarithmic(-1074, 1023, true), 0.5);
}

}  // namespace
