// Writes plane/expression/KernelTables.h: every constant table of the elementary functions,
// computed with MPFR, and the bound of each polynomial fit, measured with MPFR on the
// coefficients as rounded.
//
//   generate_kernel_tables FILE          write the header to FILE
//   generate_kernel_tables --check FILE  exit 1 when FILE is not what would be written
//
// Each long double is the extended number nearest to the exact value, each double the double
// nearest to it; the second part of a pair is the number nearest to the exact rest.
#include <mpfr.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Far more than the 64 bits of an extended number, so that subtracting a rounded leading part
// still leaves hundreds of good bits for the rest.
constexpr mpfr_prec_t Precision = 512;

// An MPFR number of the working precision that cleans up after itself.
class Real {
public:
    Real()
    {
        // mpfr_init2 leaves a NaN; the zero makes a default Real usable as an empty sum, as
        // evaluate does.
        mpfr_init2(v_, Precision);
        mpfr_set_zero(v_, 1);
    }
    explicit Real(long double x) : Real() { mpfr_set_ld(v_, x, MPFR_RNDN); }
    Real(const Real& other) : Real() { mpfr_set(v_, other.v_, MPFR_RNDN); }
    Real& operator=(const Real& other)
    {
        mpfr_set(v_, other.v_, MPFR_RNDN);
        return *this;
    }
    ~Real() { mpfr_clear(v_); }
    mpfr_ptr get() { return v_; }
    mpfr_srcptr get() const { return v_; }

private:
    mpfr_t v_;
};

Real pi()
{
    Real p;
    mpfr_const_pi(p.get(), MPFR_RNDN);
    return p;
}

Real operator+(const Real& a, const Real& b)
{
    Real r;
    mpfr_add(r.get(), a.get(), b.get(), MPFR_RNDN);
    return r;
}
Real operator-(const Real& a, const Real& b)
{
    Real r;
    mpfr_sub(r.get(), a.get(), b.get(), MPFR_RNDN);
    return r;
}
Real operator*(const Real& a, const Real& b)
{
    Real r;
    mpfr_mul(r.get(), a.get(), b.get(), MPFR_RNDN);
    return r;
}
Real operator/(const Real& a, const Real& b)
{
    Real r;
    mpfr_div(r.get(), a.get(), b.get(), MPFR_RNDN);
    return r;
}

// Takes MPFR functions of one operand, such as mpfr_sin, mpfr_log or mpfr_neg; their ternary
// return value is dropped.
Real apply(int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t), const Real& x)
{
    Real r;
    f(r.get(), x.get(), MPFR_RNDN);
    return r;
}

long double extended(const Real& x) { return mpfr_get_ld(x.get(), MPFR_RNDN); }
double toDouble(const Real& x) { return mpfr_get_d(x.get(), MPFR_RNDN); }

// x rounded to `bits` significant bits.
Real roundedTo(const Real& x, mpfr_prec_t bits)
{
    mpfr_t t;
    // The rounding happens in the assignment to the short t. Copying it back into a Real is exact,
    // so a later x - roundedTo(x, 38) is still taken at full precision.
    mpfr_init2(t, bits);
    mpfr_set(t, x.get(), MPFR_RNDN);
    Real r;
    mpfr_set(r.get(), t, MPFR_RNDN);
    mpfr_clear(t);
    return r;
}

// (-1)^(n/2) / n! for the Taylor series of sin (n odd) and cos (n even).
Real taylorTerm(int n)
{
    Real factorial(1.0L);
    for (int i = 2; i <= n; ++i)
        factorial = factorial * Real(static_cast<long double>(i));
    // n / 2 is an integer division: n = 2 and 3 give 1, odd, hence -1/2 and -1/6; n = 4 and 5 give
    // 2, hence +1/24 and +1/120.
    return Real((n / 2) % 2 ? -1.0L : 1.0L) / factorial;
}

std::string format(const char* pattern, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* pattern, ...)
{
    // The first vsnprintf only measures and uses up its argument list, so the second one, which
    // writes, needs the copy.
    va_list arguments, again;
    va_start(arguments, pattern);
    va_copy(again, arguments);
    std::string text(static_cast<std::size_t>(std::vsnprintf(nullptr, 0, pattern, arguments)) + 1, '\0');
    va_end(arguments);
    std::vsnprintf(text.data(), text.size(), pattern, again);
    va_end(again);
    text.pop_back();
    return text;
}

// Hexadecimal text carries the value exactly; the L suffix keeps the literal from being rounded to
// a double when the header is compiled.
std::string ld(long double x) { return format("%LaL", x); }
std::string d(double x) { return format("%a", x); }

// "{hi, lo}": the extended number nearest to x and the one nearest to the rest.
std::string pair(const Real& x)
{
    // The rest is taken from the 512-bit value. Where x is itself an extended number, as for 2^0,
    // the rest is zero.
    const long double hi = extended(x);
    return "{" + ld(hi) + ", " + ld(extended(x - Real(hi))) + "}";
}

// log2 of the largest |p(r) - f(r)| / |f(r)| over `count` points spread over (0, limit].
double measuredBound(const std::function<Real(const Real&)>& polynomial, const std::function<Real(const Real&)>& exact,
                     const Real& limit, int count)
{
    double worst = 0;
    // Starts at 1 because r = 0 would divide zero by zero for the sine; i = count tests the limit
    // itself.
    for (int i = 1; i <= count; ++i) {
        Real r = limit * Real(static_cast<long double>(i) / count);
        const Real f = exact(r);
        Real error = (polynomial(r) - f) / f;
        worst = std::fmax(worst, std::fabs(toDouble(error)));
    }
    return std::log2(worst);
}

// ---- The fits -----------------------------------------------------------------------------

// The sine and cosine of the reduction by pi/2 (r within 0.79): degree 7 in r^2, fitted once
// at Chebyshev nodes; the procedure of that fit was not kept, so its coefficients are kept as
// they are (each result of the functions depends on them bit for bit) and their bound is
// measured here.
struct Polynomial8 {
    // Coefficients of z^0 to z^2, where z = r^2; tail goes on with z^3 to z^7.
    long double head[3];
    double tail[5];
    // Belongs to the constant term, together with head[0].
    double headRest;
};

// head[0] is -1/6 rounded away from zero by a third of its last bit, 2^-66 / 3 = 1.333 * 2^-68,
// which is the positive headRest.
constexpr Polynomial8 SineFit = {
    {-0xa.aaaaaaaaaaaaaabp-6L, 0x8.888888888888887p-10L, -0xd.00d00d00d00c45cp-16L},
    {0x1.71de3a556c284p-19, -0x1.ae64567e685f6p-26, 0x1.61245fa7288e1p-33, -0x1.ae7c42305033cp-41,
     0x1.923a00be228f2p-49},
    0x1.5555555555555p-68,
};
// The same with 1/24, whose last bit is 2^-68: headRest is -2^-68 / 3, or -1.333 * 2^-70.
constexpr Polynomial8 CosineFit = {
    {0xa.aaaaaaaaaaaaaabp-8L, -0xb.60b60b60b60b60bp-13L, 0xd.00d00d00d00cb5fp-19L},
    {-0x1.27e4fb7789d7dp-22, 0x1.1eed8eff2f1dbp-29, -0x1.939749492e8ffp-37, 0x1.ae7cdac7cfc10p-45,
     -0x1.65cbc2e0530d4p-53},
    -0x1.5555555555555p-70,
};

Real evaluate(const Polynomial8& c, const Real& z)
{
    const long double coefficients[8] = {c.head[0], c.head[1], c.head[2], c.tail[0],
                                         c.tail[1], c.tail[2], c.tail[3], c.tail[4]};
    // Horner's rule from z^7 down. Run in 512 bits, it shows the error of the fit and of its
    // rounded coefficients, not the rounding of an evaluation in extended arithmetic.
    Real sum;
    for (int i = 7; i >= 0; --i)
        sum = sum * z + Real(coefficients[i]);
    return sum + Real(c.headRest);
}

// Prints the same constants that evaluate measures, so the bounds and the coefficients in the
// header belong together.
std::string polynomial8(const char* name, const Polynomial8& c)
{
    std::string s = "inline constexpr Polynomial8 " + std::string(name) + " = {\n    {";
    for (int i = 0; i < 3; ++i)
        s += (i ? ", " : "") + ld(c.head[i]);
    s += "},\n    {";
    for (int i = 0; i < 5; ++i)
        s += (i == 0 ? "" : i == 4 ? ",\n     " : ", ") + d(c.tail[i]);
    return s + "},\n    " + d(c.headRest) + ",\n};\n";
}

// The table-driven sine and cosine: x = k pi/64 + r, sin x = sin(k pi/64) cos r + cos(k pi/64) sin r.
std::string sineTable()
{
    std::ostringstream out;
    const Real piOver64 = pi() / Real(64.0L);
    // 38 bits times a k of 15 bits fit the 53 bits of a double. For x < 2^10, k is at most about
    // 1024 * 64 / pi = 20861, under 2^15. Each part is cut from the 512-bit rest of those before
    // it, so what is left out falls to at most 2^-43, then 2^-81, then 2^-134.
    const Real first = roundedTo(piOver64, 38), second = roundedTo(piOver64 - first, 38);
    const Real third = roundedTo(piOver64 - first - second, 53);
    out << format(R"(// pi/64 in three parts for a double below 2^10, the first two of 38 bits, so that k times each is
// exact in a double for k < 2^15; the three leave out below 2^%.0f of pi/64.
inline constexpr double PiOver64[3] = {%s, %s, %s};
// Near enough to pick the nearest multiple of pi/64 but next to an odd multiple of pi/128.
inline constexpr double SixtyFourOverPi = %s;

)",
                  std::log2(std::fabs(toDouble(piOver64 - first - second - third))), d(toDouble(first)).c_str(),
                  d(toDouble(second)).c_str(), d(toDouble(third)).c_str(), d(toDouble(Real(64.0L) / pi())).c_str());

    // |r| is at most pi/128, a little more where x * 64/pi rounds the other way.
    const Real limit = piOver64 / Real(2.0L) * Real(1.0L + 0x1p-28L);
    // Rounded to double before they are measured, because these are the values written into the
    // header; the cubic coefficient, -1/6, stays a full-precision Real in sineSeries.
    const double sineTerms[3] = {toDouble(taylorTerm(5)), toDouble(taylorTerm(7)), toDouble(taylorTerm(9))};
    const double cosineTerms[3] = {toDouble(taylorTerm(4)), toDouble(taylorTerm(6)), toDouble(taylorTerm(8))};
    const auto sineSeries = [&](const Real& r) {
        const Real z = r * r;
        Real p(0.0L);
        for (int i = 2; i >= 0; --i)
            p = p * z + Real(sineTerms[i]);
        // This is r - r^3/6 + r^5 p, with p the Horner sum of the three coefficients in z = r^2.
        return r + r * z * (taylorTerm(3) + z * p);
    };
    const auto cosineSeries = [&](const Real& r) {
        const Real z = r * r;
        Real p(0.0L);
        for (int i = 2; i >= 0; --i)
            p = p * z + Real(cosineTerms[i]);
        return Real(1.0L) - z / Real(2.0L) + z * z * p;
    };
    // limit^n / n! relative to f(limit). The kept terms end at r^9 and r^8, so the calls ask for n
    // = 11 and n = 10; with limit near 0.02454 that is about 2^-78.7 for the sine and 2^-75.3 for
    // the cosine.
    const auto omitted = [&](int n, int (*f)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t)) {
        Real power(1.0L);
        for (int i = 0; i < n; ++i)
            power = power * limit;
        return std::log2(std::fabs(toDouble(power * taylorTerm(n) / apply(f, limit))));
    };
    out << format(R"(// sin r - r + r^3/6 = r^5 (SineTerms[0] + r^2 SineTerms[1] + ...) and cos r - 1 + r^2/2 =
// r^4 (CosineTerms[0] + r^2 CosineTerms[1] + ...) for |r| <= pi/128: the Taylor series, each
// coefficient rounded to a double. The first term left out weighs at most 2^%.1f (sine) and
// 2^%.1f (cosine) of the value; as rounded, the series are within 2^%.1f and 2^%.1f of it,
// relative (measured with MPFR on 20000 points).
inline constexpr double SineTerms[3] = {%s, %s, %s};
inline constexpr double CosineTerms[3] = {%s, %s, %s};

)",
                  omitted(11, mpfr_sin), omitted(10, mpfr_cos),
                  measuredBound(
                      sineSeries, [](const Real& r) { return apply(mpfr_sin, r); }, limit, 20000),
                  measuredBound(
                      cosineSeries, [](const Real& r) { return apply(mpfr_cos, r); }, limit, 20000),
                  d(sineTerms[0]).c_str(), d(sineTerms[1]).c_str(), d(sineTerms[2]).c_str(), d(cosineTerms[0]).c_str(),
                  d(cosineTerms[1]).c_str(), d(cosineTerms[2]).c_str());

    out << R"(// sin(i pi/64) as a pair of doubles, and cos(i pi/64) as its leading 26 bits (so that their
// product with 27 bits of r is exact in a double), the rest, and a sixth of it, for
// i = 0 .. 127: the sine of x = k pi/64 + r takes entry k mod 128, the cosine entry k + 32 mod 128.
struct SineEntry {
    double sine;
    double sineRest;
    double cosineLeading;
    double cosineTrailing;
    double cosineSixth;
};
inline constexpr SineEntry Sines[128] = {
)";
    // 128 steps of pi/64 make one full turn, which is why entries can be taken modulo 128.
    for (int i = 0; i < 128; ++i) {
        // The exact zeros and ones where they are, not the rounding of pi's multiples.
        const auto sineOf = [&](int j) {
            // The cosine asks for up to j = 127 + 32 = 159, which wraps to 31.
            j &= 127;
            // Must come before the next test, which j = 0 and j = 64 would also pass and get -1.
            // With a rounded pi, the sine of pi would be a tiny number instead of 0.
            if (j % 64 == 0)
                return Real(0.0L);
            if (j % 32 == 0)
                return Real(j == 32 ? 1.0L : -1.0L);
            return apply(mpfr_sin, piOver64 * Real(static_cast<long double>(j)));
        };
        // The cosine is the sine a quarter turn, 32 entries, further on.
        const Real sine = sineOf(i), cosine = sineOf(i + 32);
        const double sineHi = toDouble(sine);
        // Rounding to nearest can put leading above the cosine, so the trailing part can have the
        // opposite sign.
        const Real leading = roundedTo(cosine, 26);
        out << "{" << d(sineHi) << ", " << d(toDouble(sine - Real(sineHi))) << ", " << d(toDouble(leading)) << ", "
            << d(toDouble(cosine - leading)) << ", " << d(toDouble(cosine / Real(6.0L))) << "},\n";
    }
    out << "};\n\n";
    return out.str();
}

// ---- The header ---------------------------------------------------------------------------

std::string header()
{
    std::ostringstream out;
    const Real Pi = pi();
    out << R"(#pragma once

// The constant tables of the elementary functions, written by tools/kerneltables
// (generate_kernel_tables; the build target regenerate_kernel_tables rewrites this file, and
// a test fails when the file differs from what it writes). Each long double is the extended
// number nearest to the exact value, and the second part of a pair the extended number nearest
// to the rest.

#include <cstdint>

namespace kernel::table {

struct Pair {
    long double hi, lo;  // the value is hi + lo, |lo| at most half a unit of hi
};

)";

    // The fits of the reduction by pi/2.
    const Real fitLimit(0.79L);
    // Measures the complete sine rather than S alone, since the printed bound is relative to sin
    // r.
    const double sineBound = measuredBound([](const Real& r) { return r + r * r * r * evaluate(SineFit, r * r); },
                                           [](const Real& r) { return apply(mpfr_sin, r); }, fitLimit, 20000);
    const double cosineBound = measuredBound(
        [](const Real& r) {
            const Real z = r * r;
            return Real(1.0L) - z / Real(2.0L) + z * z * evaluate(CosineFit, z);
        },
        [](const Real& r) { return apply(mpfr_cos, r); }, fitLimit, 20000);
    out << format(R"(// sin r = r + r^3 S(r^2) and cos r = 1 - r^2/2 + r^4 C(r^2) for |r| <= 0.79, S and C of degree 7
// fitted at Chebyshev nodes. The first three coefficients are extended numbers, the quickly
// falling rest doubles (loaded faster, and no extended register is held for them); the first also
// has a second part, the rest of -1/6 or 1/24, without which its rounding alone would move the
// result by 2^-68. These coefficients are kept as they were first fitted: the results depend on
// them bit for bit. As rounded, the sine is within 2^%.1f and the cosine within 2^%.1f of the
// exact value, relative (measured with MPFR on 20000 points of 0 < r <= 0.79).
struct Polynomial8 {
    long double head[3];
    double tail[5];
    double headRest;  // -1/6 or 1/24 minus head[0]
};
)",
                  sineBound, cosineBound);
    out << polynomial8("SineFit", SineFit) << polynomial8("CosineFit", CosineFit) << "\n";

    // 2/pi: 1280 bits after the point.
    out << "// The bits of 2/pi after the point, 64 to a word: enough for every double (exponent <= 1023).\n"
           "inline constexpr std::uint64_t TwoOverPi[20] = {\n";
    {
        // Not a Real: 20 words of 64 bits take 1280 bits, more than Precision. At 1400 bits, 120
        // remain below the last word to absorb the rounding of pi and of the division.
        mpfr_t t;
        mpfr_init2(t, 1400);
        mpfr_const_pi(t, MPFR_RNDN);
        mpfr_ui_div(t, 2, t, MPFR_RNDN);
        for (int i = 0; i < 20; ++i) {
            // Moves the next 64 bits above the point; they are then taken as a word and
            // subtracted, which leaves a fraction below 1 for the next round. As 2/pi is about
            // 0.6366, nothing stands before the first word, whose top hex digit is a (0.6366 * 16
            // = 10.2).
            mpfr_mul_2ui(t, t, 64, MPFR_RNDN);
            mpfr_t whole;
            mpfr_init2(whole, 1400);
            mpfr_trunc(whole, t);
            mpfr_sub(t, t, whole, MPFR_RNDN);
            const std::uint64_t high = mpfr_get_ui(whole, MPFR_RNDZ);  // unsigned long is 64 bits here
            out << format("0x%016llx,%s", static_cast<unsigned long long>(high), i % 4 == 3 ? "\n" : " ");
            mpfr_clear(whole);
        }
        mpfr_clear(t);
    }
    out << "};\n\n";

    // 2^(j/64).
    out << "// 2^(j/64) for j = 0 .. 63.\ninline constexpr Pair PowersOfTwo[64] = {\n";
    for (int j = 0; j < 64; ++j) {
        Real e(static_cast<long double>(j) / 64);
        out << pair(apply(mpfr_exp2, e)) << ",\n";
    }
    out << "};\n\n";

    // Logarithms.
    out << R"(struct LogEntry {
    long double reciprocal;  // at most 10 bits, near 1 / (1 + (j + 1/2) / 128)
    Pair minusLog;           // -ln reciprocal
};

// For j = 0 and 127 the reciprocal makes u = m r - 1 the argument's own distance from 1
// (r = 1 and, with the exponent raised by one, r = 1/2, whose -ln r has gone into the
// exponent), so that ln x near 1 is u's series alone.
inline constexpr LogEntry Logarithms[128] = {
)";
    for (int j = 0; j < 128; ++j) {
        // The formula below would give 513/1024 here (1024 / 1.99609 = 513.002) instead of the
        // exact 1/2 this entry needs.
        if (j == 127) {
            out << "{" << ld(0.5L) << ", {0.0L, 0.0L}},\n";
            continue;
        }
        // Rounding 1024 / midpoint to an integer keeps the reciprocal within 10 bits. For j = 1
        // the midpoint is 1.01171875 and 1024 / 1.01171875 = 1012.14, giving 1012/1024. For j = 0
        // the formula would give 1020/1024, so 1 is set directly.
        const long double reciprocal = j == 0 ? 1.0L : std::nearbyint(1024 / (1 + (j + 0.5L) / 128)) / 1024;
        // Taken from the rounded reciprocal, not from the midpoint, so that ln m = ln(m r) +
        // minusLog holds for the r that is stored.
        const Real minusLog = apply(mpfr_neg, apply(mpfr_log, Real(reciprocal)));
        out << "{" << ld(reciprocal) << ", " << pair(minusLog) << "},\n";
    }
    out << "};\n\n";

    // Arc tangents.
    out << "// atan c for c = (16 + i) / 16 * 2^e, e = -6 .. 5, i = 0 .. 15: at index 16 (e + 6) + i.\n"
           "inline constexpr Pair Arctangents[192] = {\n";
    // The nesting order makes the index: e = 0, i = 0 is c = 1 at index 96, and the last entry, e
    // = 5, i = 15, is c = 31/16 * 32 = 62 at index 191.
    for (int e = -6; e <= 5; ++e) {
        for (int i = 0; i < 16; ++i) {
            const Real c(std::ldexp(static_cast<long double>(16 + i) / 16, e));
            out << pair(apply(mpfr_atan, c)) << (i % 2 ? ",\n" : ", ");
        }
    }
    out << "};\n\n";

    out << sineTable() << "}  // namespace kernel::table\n";
    return out.str();
}

}  // namespace

int main(int argc, char** argv)
{
    const bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::cerr << "usage: generate_kernel_tables [--check] FILE\n";
        return 2;
    }
    const std::string path = argv[argc - 1];
    const std::string text = header();
    if (check) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream committed;
        committed << in.rdbuf();
        if (committed.str() == text)
            return 0;
        // The first line that differs, so that a failure says what changed.
        std::istringstream a(committed.str()), b(text);
        std::string lineA, lineB;
        for (int line = 1;; ++line) {
            const bool moreA = static_cast<bool>(std::getline(a, lineA)),
                       moreB = static_cast<bool>(std::getline(b, lineB));
            // Ends the loop without a message when the texts differ only in the final newline,
            // which getline does not show; the result is still 1.
            if (!moreA && !moreB)
                break;
            // Comparing moreA with moreB catches a text that ends early even where the longer one
            // goes on with an empty line.
            if (lineA != lineB || moreA != moreB) {
                std::cerr << path << ":" << line << " differs from the generated tables:\n  committed: " << lineA
                          << "\n  generated: " << lineB << "\n";
                break;
            }
        }
        return 1;
    }
    // Opening truncates FILE, which happens only after header() has finished. A path that cannot
    // be opened leaves the stream failed and gives 1.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return out ? 0 : 1;
}
