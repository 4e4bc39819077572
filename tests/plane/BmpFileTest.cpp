/*
 * Checks that 24-bit bitmap files are encoded, written, read and refused as the code promises,
 * with one small asymmetric picture as the common input. The encoding tests look at the bytes in
 * memory, the file tests send the same picture through a temporary folder, and the refusal table
 * damages a good encoding in one way per row and expects an exact reason. Failures come in two
 * forms: decodeBmp returns false and fills an error string, while reading and writing files raise
 * an input fault, whose text the tests compare. The last test goes through Plane, which also
 * insists on its own picture size.
 */
#include "common/Fault.h"
#include "plane/BmpFile.h"
#include "plane/Plane.h"
#include "tests/support/FaultText.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>

namespace {

namespace fs = std::filesystem;

constexpr Color Red{255, 0, 0};
constexpr Color Blue{0, 0, 255};

// A red "F" on blue, 6 x 5: odd width (row padding), top and bottom differ (row order),
// red on blue (byte order).
Bitmap letterF()
{
    const char* rows[] = {".rrrr.", ".r....", ".rrr..", ".r....", ".r...."};
    Bitmap bitmap(6, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            bitmap.setPixel(x, y, rows[y][x] == 'r' ? Red : Blue);
    return bitmap;
}

// Reads a 32-bit value stored with its least significant byte first; at + 3 must lie inside the
// vector. The top byte is cast before the shift because a byte of 128 or more moved up by 24 would
// not fit a signed int.
std::uint32_t word(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

// The inverse of word: v = 124 at offset 14 stores 124, 0, 0, 0. It overwrites four existing bytes
// and never grows the vector.
void setWord(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The reader's and the writer's faults are all input faults: their text says what is wrong.
std::string inputFaultText(const std::function<void()>& action)
{
    const std::optional<Fault> fault = faultOf(action);
    if (!fault)
        return "no fault";
    // A non-fatal check: a fault of another kind fails the test, yet its text is still returned
    // for the caller to compare.
    EXPECT_EQ(fault->kind(), FaultKind::Input);
    return fault->text();
}

// A row of 6 pixels takes 18 bytes and is padded to 20, the next multiple of 4, so the file has 54
// + 5 * 20 = 154 bytes. The final check reads byte 14 of the last stored row, the red part of
// column 4, which is red in the top row but blue in the bottom one.
TEST(BmpEncoding, StoresRowsBottomUpAsBlueGreenRedPaddedWithZeros)
{
    const std::vector<std::uint8_t> bytes = encodeBmp(letterF());
    // An assertion, not an expectation, since the lines below index into the vector.
    ASSERT_EQ(bytes.size(), 54u + 5 * 20);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(word(bytes, 2), bytes.size());
    EXPECT_EQ(word(bytes, 10), 54u);
    EXPECT_EQ(word(bytes, 14), 40u);
    EXPECT_EQ(word(bytes, 18), 6u);
    EXPECT_EQ(word(bytes, 22), 5u);
    EXPECT_EQ(bytes[26] | bytes[27] << 8, 1);
    EXPECT_EQ(bytes[28] | bytes[29] << 8, 24);
    EXPECT_EQ(word(bytes, 30), 0u);
    // First stored row is the picture's bottom row ".r....": blue, red, blue ...
    const std::uint8_t bottom[] = {255, 0, 0, 0, 0, 255, 255, 0, 0};
    // Compares three pixels, 9 bytes; the two checks after it cover the padding at bytes 18 and 19
    // of the row.
    EXPECT_EQ(std::memcmp(bytes.data() + 54, bottom, sizeof bottom), 0);
    EXPECT_EQ(bytes[54 + 18], 0);
    EXPECT_EQ(bytes[54 + 19], 0);
    // Last stored row is the top row ".rrrr.".
    EXPECT_EQ(bytes[54 + 4 * 20 + 3 * 4 + 2], 255);
}

// 656 * 3 = 1968 is already a multiple of 4, so no padding is added: 1968 * 652 + 54 = 1283190.
TEST(BmpEncoding, CurveplotsSurfaceGivesTheKnownFileSize) { EXPECT_EQ(encodeBmp(Bitmap(656, 652)).size(), 1283190u); }

TEST(BmpFile, RoundTripKeepsEveryPixel)
{
    TemporaryFolder folder;
    const std::string name = folder.file("f.bmp");
    writeBmp(name, letterF());
    EXPECT_EQ(fs::file_size(name), 154u);
    Bitmap read;
    readBmp(name, read);
    EXPECT_EQ(read, letterF());
    EXPECT_EQ(folder.entries(), 1u) << "no temporary file is left behind";
}

TEST(BmpFile, WritingReplacesAnExistingFileWhole)
{
    TemporaryFolder folder;
    const std::string name = folder.file("picture");  // no extension is added
    {
        // Far longer than the 154 bytes to come, so an overwrite that kept the old tail would show
        // in the size.
        std::ofstream(name) << std::string(100000, 'x');
    }
    writeBmp(name, letterF());
    EXPECT_EQ(fs::file_size(name), 154u);
}

TEST(BmpFile, FailedWriteNamesTheFileAndTheReason)
{
    TemporaryFolder folder;
    const std::string missing = folder.file("no-such-folder/obr.bmp");
    EXPECT_EQ(inputFaultText([&] { writeBmp(missing, letterF()); }),
              "Cannot write the picture \"" + missing + "\": No such file or directory");
}

TEST(BmpFile, FailedRenameLeavesTheTargetAndNoTemporaryFile)
{
    TemporaryFolder folder;
    const std::string occupied = folder.file("podklad.bmp");
    fs::create_directory(occupied);
    {
        // Makes the folder non-empty, so a rename cannot replace it.
        std::ofstream(occupied + "/keep") << "x";
    }
    EXPECT_NE(inputFaultText([&] { writeBmp(occupied, letterF()); }).find("podklad.bmp"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(occupied));
    // The one entry is the occupied folder itself; a leftover temporary file would make it two.
    EXPECT_EQ(folder.entries(), 1u);
}

// Opening a FIFO for reading normally waits for a writer, and there is none here, so a plain open
// would hang the test.
TEST(BmpFile, ReadingRefusesAFifoWithoutBlocking)
{
    TemporaryFolder folder;
    const std::string fifo = folder.file("podklad.bmp");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Bitmap image = letterF();
    EXPECT_EQ(inputFaultText([&] { readBmp(fifo, image); }),
              "Cannot read the picture \"" + fifo + "\": it is not a regular file");
    EXPECT_EQ(image, letterF());
}

TEST(BmpFile, ReadingRefusesAFolderAndAMissingFile)
{
    TemporaryFolder folder;
    Bitmap image;
    EXPECT_NE(inputFaultText([&] { readBmp(folder.file(""), image); }).find("not a regular file"), std::string::npos);
    EXPECT_EQ(inputFaultText([&] { readBmp(folder.file("none.bmp"), image); }),
              "Cannot read the picture \"" + folder.file("none.bmp") + "\": No such file or directory");
}

// One row of the refusal table: apply damages a good encoding in place, and reason must equal the
// decoder's error word for word. The name becomes part of the test's name, so it must be unique
// and made of letters and digits.
struct Damage {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> apply;
    const char* reason;
};

class BmpRefusal : public testing::TestWithParam<Damage> {};

TEST_P(BmpRefusal, LeavesThePictureUnchangedWithAClearReason)
{
    std::vector<std::uint8_t> bytes = encodeBmp(letterF());
    GetParam().apply(bytes);
    // Differs from the encoded picture in size and content, so even a partial overwrite by the
    // decoder would be noticed.
    Bitmap image(2, 2, Red);
    std::string error;
    EXPECT_FALSE(decodeBmp(bytes.data(), bytes.size(), image, error));
    EXPECT_EQ(error, GetParam().reason);
    EXPECT_EQ(image, Bitmap(2, 2, Red));
}

void truncateTo(std::vector<std::uint8_t>& b, std::size_t size)
{
    b.resize(size);
    // Keeps the size field at offset 2 in step with the new length; otherwise the size mismatch
    // would be reported before the pixel data is measured.
    setWord(b, 2, static_cast<std::uint32_t>(size));
}

// The sound encoding has 100 bytes of pixel data from offset 54. An offset of 60 therefore needs
// 160 bytes where 154 exist, and an image size of 99 misses by one.
INSTANTIATE_TEST_SUITE_P(
    Damaged, BmpRefusal,
    testing::Values(
        Damage{"Empty", [](auto& b) { b.clear(); }, "the file is too short for a bitmap picture"},
        Damage{"HeaderOnly", [](auto& b) { b.resize(40); }, "the file is too short for a bitmap picture"},
        Damage{"NoMagic", [](auto& b) { b[0] = 'P'; }, "it is not a bitmap picture (no \"BM\" at its start)"},
        Damage{"TruncatedFile", [](auto& b) { b.resize(b.size() - 1); },
               "the size in its header does not match the file's size"},
        Damage{"ShortPixelData", [](auto& b) { truncateTo(b, b.size() - 1); },
               "its pixel data is shorter than its width and height need"},
        Damage{"OtherInfoHeader", [](auto& b) { setWord(b, 14, 124); },
               "its information header is not the 40-byte one"},
        Damage{"ZeroWidth", [](auto& b) { setWord(b, 18, 0); }, "its width and height must be positive"},
        Damage{"NegativeWidth", [](auto& b) { setWord(b, 18, std::uint32_t(-6)); },
               "its width and height must be positive"},
        Damage{"ZeroHeight", [](auto& b) { setWord(b, 22, 0); }, "its width and height must be positive"},
        Damage{"TopDownHeight", [](auto& b) { setWord(b, 22, std::uint32_t(-5)); },
               "its width and height must be positive"},
        Damage{"HeightIntMin", [](auto& b) { setWord(b, 22, 0x80000000u); }, "its width and height must be positive"},
        Damage{"HugeDimensions",
               [](auto& b) {
                   setWord(b, 18, INT_MAX);
                   setWord(b, 22, INT_MAX);
               },
               "it is larger than 16384 pixels on a side"},
        Damage{"SizesNeedingMoreThanTheFile",
               [](auto& b) {
                   // Exactly the permitted side, so the size limit passes and the data length
                   // decides: 16384 * 3 * 16384 bytes are needed and 100 are there.
                   setWord(b, 18, 16384);
                   setWord(b, 22, 16384);
               },
               "its pixel data is shorter than its width and height need"},
        Damage{"TwoPlanes", [](auto& b) { b[26] = 2; }, "its number of planes is not 1"},
        Damage{"EightBits", [](auto& b) { b[28] = 8; }, "it does not have 24 bits per pixel"},
        Damage{"ThirtyTwoBits", [](auto& b) { b[28] = 32; }, "it does not have 24 bits per pixel"},
        Damage{"Compressed", [](auto& b) { setWord(b, 30, 1); }, "it is compressed"},
        Damage{"OffsetInsideHeaders", [](auto& b) { setWord(b, 10, 20); },
               "its pixel data would start inside the headers or past the end"},
        Damage{"OffsetPastTheEnd", [](auto& b) { setWord(b, 10, 0xFFFFFFF0u); },
               "its pixel data would start inside the headers or past the end"},
        Damage{"OffsetLeavingTooLittle", [](auto& b) { setWord(b, 10, 60); },
               "its pixel data is shorter than its width and height need"},
        Damage{"WrongImageSize", [](auto& b) { setWord(b, 34, 99); },
               "the image size in its header does not match its width and height"}),
    [](const testing::TestParamInfo<Damage>& testCase) { return std::string(testCase.param.name); });

// Offset 34 holds the image size, which the format lets an uncompressed picture leave at zero;
// other wrong values are refused.
TEST(BmpDecoding, AcceptsAZeroImageSize)
{
    std::vector<std::uint8_t> bytes = encodeBmp(letterF());
    setWord(bytes, 34, 0);
    Bitmap image;
    std::string error;
    EXPECT_TRUE(decodeBmp(bytes.data(), bytes.size(), image, error)) << error;
    EXPECT_EQ(image, letterF());
}

TEST(PlaneImageFile, LoadRefusesAPictureOfAnotherSizeAndKeepsThePlane)
{
    TemporaryFolder folder;
    const std::string name = folder.file("podklad.bmp");
    writeBmp(name, letterF());
    Plane plane(PlaneProfile::peanopuzzle());
    plane.FillPlane(0, 0, 0);
    EXPECT_NE(inputFaultText([&] { plane.loadImage(name); }).find("512 x 512"), std::string::npos);
    EXPECT_EQ(plane.Image1().pixel(0, 0), Black);

    plane.saveImage(name);
    // Whitens the plane between saving and loading, so the black found afterwards can only come
    // from the file.
    plane.FillPlane(255, 255, 255);
    plane.loadImage(name);
    EXPECT_EQ(plane.Image1().pixel(511, 511), Black);
}

}  // namespace
