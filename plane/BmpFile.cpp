/*
 * Turns a Bitmap into the bytes of a 24-bit BMP file and back, and moves those bytes to and from
 * disk. Writing encodes the whole picture in memory and hands it to writeWholeFile; reading checks
 * the opened file's kind and size, loads it and passes the bytes to decodeBmp. The decoder reports
 * a refusal as a Message, which the file functions wrap with the file name and raise as an input
 * fault. Both directions share the same row length rule and reverse the row order, since Bitmap
 * keeps the top row first and the file the bottom row.
 */
#include "plane/BmpFile.h"

#include "common/Fault.h"
#include "common/SystemError.h"
#include "plane/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr std::size_t FileHeaderSize = 14;
constexpr std::size_t InfoHeaderSize = 40;
constexpr std::size_t HeadersSize = FileHeaderSize + InfoHeaderSize;
// Larger pictures are refused before anything is allocated: the plane is at most
// 16384 pixels on a side.
constexpr std::int64_t MaximumSide = 16384;

// Stores the low byte first, as BMP requires, whatever the byte order of the machine. The caller
// makes sure that at + 1 lies inside the vector.
void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v)
{
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A file size of 1,283,190 is 0x00139476 and is stored as 76 94 13 00.
void put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v)
{
    put16(out, at, v & 0xFFFF);
    put16(out, at + 2, v >> 16);
}

// Widening to unsigned before the shift matters for get32: its upper half moved up by 16 may set
// the top bit, which a signed int could not hold.
std::uint32_t get16(const std::uint8_t* p) { return p[0] | (std::uint32_t(p[1]) << 8); }
std::uint32_t get32(const std::uint8_t* p) { return get16(p) | (get16(p + 2) << 16); }
// The bytes FF FF FF FF give -1, so a negative width or height shows up as negative and not as a
// huge size.
std::int32_t getSigned32(const std::uint8_t* p) { return static_cast<std::int32_t>(get32(p)); }

// Rounds three bytes per pixel up to a multiple of 4: width 5 needs 15 bytes and gets 16, width
// 656 needs 1968 and stays there.
std::int64_t rowBytes(std::int64_t width) { return (width * 3 + 3) / 4 * 4; }

Message reason(const char* text) { return Message{"Plane", text, {}}; }

[[noreturn]] void refuse(const std::string& fileName, Message why)
{
    Fault::input(Message{"Plane",
                         SUITE_TRANSLATE_NOOP("Plane", "Cannot read the picture \"%1\": %2"),
                         {Message::literal(fileName), std::move(why)}});
}

[[noreturn]] void cannotWrite(const std::string& fileName, Message why)
{
    Fault::input(Message{"Plane",
                         SUITE_TRANSLATE_NOOP("Plane", "Cannot write the picture \"%1\": %2"),
                         {Message::literal(fileName), std::move(why)}});
}

// Owns one open descriptor and closes it on every way out, including a fault thrown halfway
// through reading. Copying is deleted because two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;
};

}  // namespace

std::vector<std::uint8_t> encodeBmp(const Bitmap& image)
{
    const std::int64_t stride = rowBytes(image.width());
    const std::int64_t pixelBytes = stride * image.height();
    // Everything starts as zero, so the header fields not set below and the padding at each row's
    // end need no writing.
    std::vector<std::uint8_t> out(HeadersSize + static_cast<std::size_t>(pixelBytes), 0);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 2, static_cast<std::uint32_t>(out.size()));
    put32(out, 10, HeadersSize);  // pixel data right after the headers: no colour table
    put32(out, 14, InfoHeaderSize);
    put32(out, 18, static_cast<std::uint32_t>(image.width()));
    put32(out, 22, static_cast<std::uint32_t>(image.height()));  // positive: bottom row first
    put16(out, 26, 1);                                             // planes
    put16(out, 28, 24);                                            // bits per pixel
    put32(out, 30, 0);                                             // no compression
    put32(out, 34, static_cast<std::uint32_t>(pixelBytes));
    put32(out, 38, 3780);  // 96 dots per inch, in dots per metre
    put32(out, 42, 3780);
    for (int y = 0; y < image.height(); ++y) {
        // Row 0 goes last: for 656 x 652 it starts at 54 + 1968 * 651 = 1,281,222.
        const std::size_t at =
            HeadersSize + static_cast<std::size_t>(stride) * static_cast<std::size_t>(image.height() - 1 - y);
        std::memcpy(out.data() + at, image.row(y), static_cast<std::size_t>(image.width()) * 3);
    }
    return out;
}

bool decodeBmp(const std::uint8_t* data, std::size_t size, Bitmap& image, Message& error)
{
    const auto fail = [&](Message why) {
        error = std::move(why);
        return false;
    };
    // This has to come first, as the header reads below reach up to byte 37 without further
    // checks.
    if (size < HeadersSize)
        return fail(reason(SUITE_TRANSLATE_NOOP("Plane", "the file is too short for a bitmap picture")));
    if (data[0] != 'B' || data[1] != 'M')
        return fail(reason(SUITE_TRANSLATE_NOOP("Plane", "it is not a bitmap picture (no \"BM\" at its start)")));
    const std::int64_t fileSize = static_cast<std::int64_t>(size);
    if (get32(data + 2) != fileSize)
        return fail(reason(SUITE_TRANSLATE_NOOP("Plane", "the size in its header does not match the file's size")));
    if (get32(data + 14) != InfoHeaderSize)
        return fail(reason(SUITE_TRANSLATE_NOOP("Plane", "its information header is not the 40-byte one")));
    const std::int64_t width = getSigned32(data + 18), height = getSigned32(data + 22);
    if (width <= 0 || height <= 0)
        return fail(reason(SUITE_TRANSLATE_NOOP("Plane", "its width and height must be positive")));
    // With both sides bounded, a row takes at most 49,152 bytes and the pixels at most
    // 805,306,368, so the products below cannot overflow.
    if (width > MaximumSide || height > MaximumSide)
        return fail(Message{"Plane",
                            SUITE_TRANSLATE_NOOP("Plane", "it is larger than %1 pixels on a side"),
                            {Message::literal(std::to_string(MaximumSide))}});
    if (get16(data + 26) != 1)
        return fail(reason(SUITE_TRANSLATE_NOOP("Plane", "its number of planes is not 1")));
    if (get16(data + 28) != 24)
        return fail(reason(SUITE_TRANSLATE_NOOP("Plane", "it does not have 24 bits per pixel")));
    if (get32(data + 30) != 0)
        return fail(reason(SUITE_TRANSLATE_NOOP("Plane", "it is compressed")));
    const std::int64_t offset = get32(data + 10);
    const std::int64_t stride = rowBytes(width), pixelBytes = stride * height;
    // Once offset is known to be at most fileSize, the subtraction in the next test cannot go
    // negative. An offset beyond 54 is accepted, and the rows are then read from there.
    if (offset < static_cast<std::int64_t>(HeadersSize) || offset > fileSize)
        return fail(reason(SUITE_TRANSLATE_NOOP("Plane",
                                                "its pixel data would start inside the headers or past the end")));
    if (pixelBytes > fileSize - offset)
        return fail(reason(SUITE_TRANSLATE_NOOP("Plane", "its pixel data is shorter than its width and height need")));
    const std::int64_t declaredImageSize = get32(data + 34);
    // Zero is accepted as "not stated"; any other value has to equal the padded rows exactly.
    if (declaredImageSize != 0 && declaredImageSize != pixelBytes)
        return fail(reason(SUITE_TRANSLATE_NOOP("Plane",
                                                "the image size in its header does not match its width and height")));

    // Decoding goes into a local picture that is moved out only when complete, so a refusal above
    // never touches the caller's image.
    Bitmap decoded(static_cast<int>(width), static_cast<int>(height));
    for (int y = 0; y < decoded.height(); ++y) {
        const std::uint8_t* source = data + offset + stride * (height - 1 - y);
        // Copies only the pixels; the padding in the file is skipped and the Bitmap's own stays
        // zero.
        std::memcpy(decoded.row(y), source, static_cast<std::size_t>(width) * 3);
    }
    image = std::move(decoded);
    error = Message::literal({});
    return true;
}

bool decodeBmp(const std::uint8_t* data, std::size_t size, Bitmap& image, std::string& error)
{
    Message why;
    const bool accepted = decodeBmp(data, size, image, why);
    error = why.text();
    return accepted;
}

void writeBmp(const std::string& fileName, const Bitmap& image)
{
    if (std::optional<Message> reason = writeWholeFile(fileName, encodeBmp(image)))
        cannotWrite(fileName, std::move(*reason));
}

void readBmp(const std::string& fileName, Bitmap& image)
{
    // Without O_NONBLOCK opening a FIFO would wait for a writer.
    FileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0)
        refuse(fileName, systemErrorMessage(errno));
    // Asks the open descriptor and not the path, so the answer concerns the very file that is read
    // below, even if the name is replaced meanwhile.
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0)
        refuse(fileName, systemErrorMessage(errno));
    if (!S_ISREG(status.st_mode))
        refuse(fileName, reason(SUITE_TRANSLATE_NOOP("Plane", "it is not a regular file")));
    // The headers plus the largest picture, 805,306,422 bytes; the test precedes the buffer's
    // allocation, which takes its size from the file.
    const std::int64_t limit = HeadersSize + rowBytes(MaximumSide) * MaximumSide;
    if (status.st_size > limit)
        refuse(fileName, reason(SUITE_TRANSLATE_NOOP("Plane", "the file is too large for a picture of the plane")));
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    // A read may deliver less than asked, so it continues from done until the buffer is full. An
    // interrupted call is repeated, and bytes added after fstat are not read.
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            refuse(fileName, systemErrorMessage(errno));
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    // A file that shrank while it was read is judged by what was read.
    bytes.resize(done);
    Message error;
    // decodeBmp changes image only on success, so the caller still has its old picture when this
    // throws.
    if (!decodeBmp(bytes.data(), bytes.size(), image, error))
        refuse(fileName, std::move(error));
}
