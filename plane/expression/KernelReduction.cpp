// Payne and Hanek's reduction of a double by pi/2, in 64- and 128-bit integers.
//
// Error bound: the window of 2/pi leaves out less than 2^-137 of x 2/pi, and pi/2 is taken to
// 128 bits, so that the reduced argument has a relative error near 2^-126: below any unit of
// the extended format even for the double closest to a multiple of pi/2 of all (2^-61 from it).
#include "KernelReduction.h"

namespace kernel::detail {

using table::TwoOverPi;

// pi/2 * 2^127, truncated to 128 bits.
constexpr u64 HalfPiHigh = 0xc90fdaa22168c234, HalfPiLow = 0xc4c6628b80dc1cd1;

// x = m 2^e with a 53-bit m is multiplied by a 192-bit window of the bits of 2/pi that starts
// where the earlier bits would only add multiples of 4 to x * 2/pi; what the window leaves
// out beyond its end is below 2^-137. The product's fraction, rounded to the nearest quarter
// turn, times pi/2 in 128-bit integers gives the reduced argument with a relative error near
// 2^-126, so that even the doubles closest to a multiple of pi/2 (about 2^-62 from it) keep
// their full relative accuracy.
Reduced reduceDouble(double d)
{
    const u64 bits = std::bit_cast<u64>(d);
    const u64 m = (bits & 0x000FFFFFFFFFFFFF) | 0x0010000000000000;  // |d| >= pi/4 is normal
    const int e = int((bits >> 52) & 0x7FF) - 1075;
    const int first = e >= 2 ? e - 1 : 1;  // the first bit of 2/pi in the window, from 1
    const int word = (first - 1) >> 6, offset = (first - 1) & 63;
    auto windowWord = [&](int i) {
        const u64 w = TwoOverPi[word + i] << offset;
        return offset == 0 ? w : w | (TwoOverPi[word + i + 1] >> (64 - offset));
    };
    const u64 w2 = windowWord(0), w1 = windowWord(1), w0 = windowWord(2);

    // P = m * window, 256 bits; its value times 2^(e - first - 191) is x * 2/pi (mod 4).
    const u128 p0 = u128(m) * w0, p1 = u128(m) * w1, p2 = u128(m) * w2;
    u64 product[4];
    product[0] = u64(p0);
    u128 carry = (p0 >> 64) + u64(p1);
    product[1] = u64(carry);
    carry = (carry >> 64) + (p1 >> 64) + u64(p2);
    product[2] = u64(carry);
    product[3] = u64((carry >> 64) + (p2 >> 64));

    // Q = P >> shift holds x * 2/pi mod 4 with 190 bits after the point.
    const int shift = first + 1 - e;  // 0 .. 55
    const int wordShift = shift >> 6, bitShift = shift & 63;
    u64 q[3];
    for (int i = 0; i < 3; ++i) {
        const u64 low = i + wordShift < 4 ? product[i + wordShift] : 0;
        const u64 high = i + wordShift + 1 < 4 ? product[i + wordShift + 1] : 0;
        q[i] = bitShift == 0 ? low : (low >> bitShift) | (high << (64 - bitShift));
    }
    unsigned quadrant = unsigned(q[2] >> 62);
    q[2] &= (u64(1) << 62) - 1;
    bool negative = d < 0;
    if ((q[2] >> 61) != 0) {  // a fraction of a half or more: to the next quadrant, from below
        ++quadrant;
        negative = !negative;
        u128 low = (u128(q[1]) << 64) | q[0];
        const u64 borrow = low != 0;
        low = -low;
        q[0] = u64(low);
        q[1] = u64(low >> 64);
        q[2] = ((u64(1) << 62) - q[2] - borrow) & ((u64(1) << 62) - 1);
    }
    if (d < 0)
        quadrant = 0u - quadrant;

    // Normalise the fraction so that its leading bit is bit 191.
    int leading = 0;
    for (int i = 0; i < 2 && q[2] == 0; ++i) {
        q[2] = q[1];
        q[1] = q[0];
        q[0] = 0;
        leading += 64;
    }
    if (q[2] == 0)
        return {0, 0, quadrant & 3};  // x itself a multiple of pi/2: no double is
    const int z = std::countl_zero(q[2]);
    if (z != 0) {
        q[2] = (q[2] << z) | (q[1] >> (64 - z));
        q[1] = (q[1] << z) | (q[0] >> (64 - z));
    }
    leading += z;

    // The top 128 bits of the fraction times pi/2; the fraction is A 2^(-126 - leading).
    const u64 a1 = q[2], a0 = q[1];
    const u128 hh = u128(a1) * HalfPiHigh, hl = u128(a1) * HalfPiLow, lh = u128(a0) * HalfPiHigh,
               ll = u128(a0) * HalfPiLow;
    u128 sum = (ll >> 64) + u64(hl) + u64(lh);
    const u64 r1 = u64(sum);
    sum = (sum >> 64) + (hl >> 64) + (lh >> 64) + u64(hh);
    u64 r2 = u64(sum);
    u64 r3 = u64((sum >> 64) + (hh >> 64));
    int exponent = -61 - leading;  // of the last bit of r3
    if ((r3 >> 63) == 0) {
        r3 = (r3 << 1) | (r2 >> 63);
        r2 = (r2 << 1) | (r1 >> 63);
        --exponent;
    }
    long double hi = static_cast<long double>(r3) * powerOfTwo(exponent);
    long double lo = static_cast<long double>(r2) * powerOfTwo(exponent - 64);
    if (negative) {
        hi = -hi;
        lo = -lo;
    }
    return {hi, lo, quadrant & 3};
}

}  // namespace kernel::detail
