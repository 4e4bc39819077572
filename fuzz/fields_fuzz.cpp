// The field readers and the six-byte real: any text, any bytes, any extended value.
// Readers answer with a number or refuse; a number they give is finite. Narrowing to a
// six-byte real and widening back is stable, and narrowing a widened value is exact.
#include "FuzzInput.h"
#include "common/Fault.h"
#include "common/FieldReaders.h"
#include "common/NumberFormat.h"
#include "common/SixByteReal.h"

#include <cmath>
#include <cstdlib>

namespace {

void checkReaders(std::string_view text, char separator)
{
    if (const auto value = parseExtended(text, separator); value && !std::isfinite(*value))
        std::abort();
    if (const auto value = parseDouble(text, separator); value && !std::isfinite(*value))
        std::abort();
    if (const auto value = parseSingle(text, separator); value && !std::isfinite(*value))
        std::abort();
    (void)parseInteger(text);
}

void checkSixByteReal(long double value)
{
    try {
        const SixByteReal narrowed(value);
        const long double widened = narrowed.value();
        if (!(SixByteReal(widened) == narrowed))
            std::abort();
        (void)formatGeneral(widened, ',');
        (void)formatFixed(widened, 9, 20, '.');
    } catch (const Fault&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzInput input(data, size);
    const std::uint8_t mode = input.byte();
    if (mode & 1) {
        SixByteReal::Bytes bytes{};
        for (auto& b : bytes)
            b = input.byte();
        const SixByteReal six = SixByteReal::fromBytes(bytes);
        checkSixByteReal(six.value());
        // A double scaled by a power of two reaches the whole exponent range of the
        // six-byte real and past it at both ends.
        checkSixByteReal(std::ldexp(static_cast<long double>(input.real()), static_cast<int>(input.byte()) - 128));
    }
    checkReaders(input.rest(), mode & 2 ? ',' : '.');
    return 0;
}
