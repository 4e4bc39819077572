#include "plane/WholeFile.h"

#include "common/SystemError.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string folderOf(const std::string& fileName)
{
    const std::size_t slash = fileName.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : fileName.substr(0, slash);
}

mode_t creationMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

struct Target {
    std::string path;  // the file that is replaced: the name itself, or where its links lead
    int error = 0;     // why it cannot be written, 0 when it can
    bool special = false;
};

// Follows symbolic links (also one whose file does not exist yet), as the system does when
// it opens a name, so that the temporary file is renamed over the file itself.
Target resolve(const std::string& fileName)
{
    Target target{fileName};
    for (int hops = 0;; ++hops) {
        struct stat status {};
        if (::lstat(target.path.c_str(), &status) != 0) {
            if (errno != ENOENT)
                target.error = errno;
            return target;
        }
        if (!S_ISLNK(status.st_mode)) {
            target.special = !S_ISREG(status.st_mode);
            return target;
        }
        if (hops == 40) {
            target.error = ELOOP;
            return target;
        }
        char link[PATH_MAX];
        const ssize_t length = ::readlink(target.path.c_str(), link, sizeof link - 1);
        if (length < 0) {
            target.error = errno;
            return target;
        }
        const std::string next(link, static_cast<std::size_t>(length));
        target.path = next.starts_with('/') ? next : folderOf(target.path) + "/" + next;
    }
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0) {
            errno = EIO;  // no progress and no reason: do not loop for ever
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::optional<Message> writeWholeFile(const std::string& fileName, std::span<const std::uint8_t> bytes)
{
    const Target target = resolve(fileName);
    if (target.error != 0)
        return systemErrorMessage(target.error);
    // Renaming over a FIFO or a device would replace the node itself.
    if (target.special)
        return Message{"Plane", SUITE_TRANSLATE_NOOP("Plane", "it is not a regular file"), {}};
    std::string temporary = folderOf(target.path) + "/.picture-XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return systemErrorMessage(errno);
    const bool written = ::fchmod(fd, creationMode()) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    int error = written ? 0 : errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.c_str(), target.path.c_str()) != 0)
        error = errno;
    if (error == 0)
        return std::nullopt;
    ::unlink(temporary.c_str());
    return systemErrorMessage(error);
}
