#pragma once

#include "common/Message.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

// Writes `bytes` as the file `fileName` whole or not at all, whatever its format: into a
// temporary file in the target's folder, every write, the fsync and the close checked, and
// renamed over the target only when all of them succeeded; otherwise the temporary file is
// removed and an existing target stays as it was. A target that exists and is not a
// regular file (a folder, a FIFO, a device, a socket) is refused untouched; a symbolic link
// is followed, so the link stays a link and the file it points to is replaced.
// Returns why the file was not written: the system's reason, or "it is not a regular file";
// nothing when it was written.
std::optional<Message> writeWholeFile(const std::string& fileName, std::span<const std::uint8_t> bytes);
