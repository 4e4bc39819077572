#pragma once

#include "common/Message.h"
#include "plane/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Windows BMP files, 24 bits per pixel, uncompressed: a 14-byte file header ("BM"), the
// 40-byte information header, no colour table, rows from the bottom row upward, each
// W * 3 bytes of B, G, R padded with zeros to a multiple of 4. 656 x 652 gives
// 54 + 652 * 1968 = 1,283,190 bytes.

// The whole file as bytes.
std::vector<std::uint8_t> encodeBmp(const Bitmap& image);

// Parses a file's bytes. Only what encodeBmp writes is accepted; every header field is
// checked against the real size (64-bit arithmetic) before anything is allocated. On
// refusal returns false with a clear reason in `error` and leaves `image` unchanged.
bool decodeBmp(const std::uint8_t* data, std::size_t size, Bitmap& image, Message& error);
// The same with the reason's original text.
bool decodeBmp(const std::uint8_t* data, std::size_t size, Bitmap& image, std::string& error);

// Writes the file whole or not at all (writeWholeFile). A failure throws Fault
// (FaultKind::Input) with the file's name and the reason; an existing file is then left as
// it was.
void writeBmp(const std::string& fileName, const Bitmap& image);

// Reads a picture that writeBmp wrote. Anything that is not a regular file (a folder, a
// FIFO: it is opened without blocking) or not such a picture throws Fault
// (FaultKind::Input) with the file's name and the reason; `image` is then unchanged.
void readBmp(const std::string& fileName, Bitmap& image);
