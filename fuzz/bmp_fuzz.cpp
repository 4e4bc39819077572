// The BMP reader on any bytes: it accepts what the writer writes and refuses the rest,
// leaving the picture as it was; a picture it accepts survives writing and reading again.
#include "plane/BmpFile.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bitmap image(3, 2, Color{1, 2, 3});
    const Bitmap before = image;
    std::string error;
    if (!DecodeBmp(data, size, image, error)) {
        if (!(image == before) || error.empty())
            std::abort();
        return 0;
    }
    const std::vector<std::uint8_t> encoded = EncodeBmp(image);
    Bitmap again;
    if (!DecodeBmp(encoded.data(), encoded.size(), again, error) || !(again == image))
        std::abort();
    return 0;
}
