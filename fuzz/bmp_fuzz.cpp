// The BMP reader on any bytes: it accepts what the writer writes and refuses the rest,
// leaving the picture as it was; a picture it accepts survives writing and reading again.
// The bytes are read both from memory and, through an in-memory file, by the file reader.
#include "common/Fault.h"
#include "plane/BmpFile.h"

#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

namespace {

void checkFileReader(const std::uint8_t* data, std::size_t size, bool accepted)
{
    const int fd = ::memfd_create("bmp_fuzz", MFD_CLOEXEC);
    if (fd < 0)
        return;
    if (::write(fd, data, size) == static_cast<ssize_t>(size)) {
        Bitmap image(2, 3, Color{4, 5, 6});
        const Bitmap before = image;
        bool read = true;
        try {
            readBmp("/proc/self/fd/" + std::to_string(fd), image);
        } catch (const Fault&) {
            read = false;
            if (!(image == before))
                std::abort();
        }
        if (read != accepted)
            std::abort();
    }
    ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bitmap image(3, 2, Color{1, 2, 3});
    const Bitmap before = image;
    std::string error;
    const bool accepted = decodeBmp(data, size, image, error);
    checkFileReader(data, size, accepted);
    if (!accepted) {
        if (!(image == before) || error.empty())
            std::abort();
        return 0;
    }
    const std::vector<std::uint8_t> encoded = encodeBmp(image);
    Bitmap again;
    if (!decodeBmp(encoded.data(), encoded.size(), again, error) || !(again == image))
        std::abort();
    return 0;
}
