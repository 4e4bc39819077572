// Every picture file is written through writeWholeFile: whole or not at all.
#include "plane/WholeFile.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Why the file was not written, in its original words; nothing when it was written.
std::optional<std::string> reasonOf(const std::string& name, std::span<const std::uint8_t> bytes)
{
    if (const std::optional<Message> reason = writeWholeFile(name, bytes))
        return reason->text();
    return std::nullopt;
}

std::vector<std::uint8_t> bytesOf(std::size_t size, std::uint8_t value)
{
    return std::vector<std::uint8_t>(size, value);
}

std::string contentOf(const std::string& name)
{
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Writes in a child process whose files may not grow past `limit` bytes, as on a full disk
// or under a quota: the write fails with EFBIG (SIGXFSZ ignored, as a program that must
// report the failure does). Returns the child's reason, "" when it wrote the file.
std::string writeUnderFileSizeLimit(const std::string& name, const std::vector<std::uint8_t>& bytes, rlim_t limit)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit fileSize{limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &fileSize);
        const std::string reason = reasonOf(name, bytes).value_or("");
        [[maybe_unused]] const ssize_t ignored = ::write(channel[1], reason.data(), reason.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string reason;
    char buffer[256];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not end normally";
    return reason;
}

}  // namespace

TEST(WholeFile, WritesTheBytesAndLeavesNoTemporaryFile)
{
    TemporaryFolder folder;
    const std::string name = folder.file("picture");
    {
        std::ofstream(name) << std::string(100000, 'x');
    }
    EXPECT_EQ(reasonOf(name, bytesOf(5000, 'a')), std::nullopt);
    EXPECT_EQ(contentOf(name), std::string(5000, 'a'));
    EXPECT_EQ(folder.entries(), 1u);
}

// A write that fails half-way (the file may grow to 4096 bytes only) keeps the old file
// as it was, leaves no temporary file, and says why; so does a new file.
TEST(WholeFile, FailedWriteKeepsTheOldFileAndSaysWhy)
{
    TemporaryFolder folder;
    const std::string good = folder.file("good.png");
    {
        std::ofstream(good) << "the good picture";
    }
    EXPECT_EQ(writeUnderFileSizeLimit(good, bytesOf(10000, 'b'), 4096), "File too large");
    EXPECT_EQ(contentOf(good), "the good picture");
    EXPECT_EQ(folder.entries(), 1u) << "no temporary file is left behind";

    EXPECT_EQ(writeUnderFileSizeLimit(folder.file("new.bmp"), bytesOf(10000, 'b'), 4096), "File too large");
    EXPECT_EQ(folder.entries(), 1u);
    // The limit itself lets a small file through: the failure above is the size.
    EXPECT_EQ(writeUnderFileSizeLimit(good, bytesOf(4000, 'c'), 4096), "");
    EXPECT_EQ(contentOf(good), std::string(4000, 'c'));
}

struct SpecialTarget {
    const char* kind;
    std::function<void(const std::string&)> make;
};

void PrintTo(const SpecialTarget& t, std::ostream* os) { *os << t.kind; }

class SpecialTargets : public testing::TestWithParam<SpecialTarget> {};

// Renaming over a FIFO, a socket or a folder would replace the node itself (or fail late):
// such a target is refused before anything is written, and stays what it was.
TEST_P(SpecialTargets, AreRefusedAndStayAsTheyWere)
{
    TemporaryFolder folder;
    const std::string name = folder.file("obr.bmp");
    GetParam().make(name);
    const fs::file_type before = fs::symlink_status(name).type();
    EXPECT_EQ(reasonOf(name, bytesOf(100, 'd')), "it is not a regular file");
    EXPECT_EQ(fs::symlink_status(name).type(), before);
    EXPECT_EQ(folder.entries(), 1u);
    // Through a symbolic link the file that it names is judged.
    const std::string link = folder.file("link.bmp");
    fs::create_symlink(name, link);
    EXPECT_EQ(reasonOf(link, bytesOf(100, 'd')), "it is not a regular file");
    EXPECT_EQ(fs::symlink_status(name).type(), before);
    EXPECT_TRUE(fs::is_symlink(link));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SpecialTargets,
    testing::Values(SpecialTarget{"fifo", [](const std::string& name) { ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0); }},
                    SpecialTarget{"folder", [](const std::string& name) { fs::create_directory(name); }},
                    SpecialTarget{"socket", [](const std::string& name) {
                                      const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
                                      sockaddr_un address{};
                                      address.sun_family = AF_UNIX;
                                      ASSERT_LT(name.size(), sizeof address.sun_path);
                                      std::strcpy(address.sun_path, name.c_str());
                                      ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
                                      ::close(s);
                                  }}));

// As editors do: the link stays a link, and the file it names (relative to the link's
// folder, through a second link, or not there yet) is replaced whole.
TEST(WholeFile, SymbolicLinkIsWrittenThrough)
{
    TemporaryFolder folder;
    fs::create_directory(folder.file("pictures"));
    const std::string target = folder.file("pictures/obr.bmp");
    {
        std::ofstream(target) << "old";
    }
    fs::create_symlink("pictures/obr.bmp", folder.file("relative.bmp"));
    fs::create_symlink(folder.file("relative.bmp"), folder.file("second.bmp"));
    EXPECT_EQ(reasonOf(folder.file("second.bmp"), bytesOf(10, 'e')), std::nullopt);
    EXPECT_EQ(contentOf(target), std::string(10, 'e'));
    EXPECT_TRUE(fs::is_symlink(folder.file("relative.bmp")));
    EXPECT_TRUE(fs::is_symlink(folder.file("second.bmp")));

    fs::create_symlink("pictures/new.bmp", folder.file("dangling.bmp"));
    EXPECT_EQ(reasonOf(folder.file("dangling.bmp"), bytesOf(3, 'f')), std::nullopt);
    EXPECT_EQ(contentOf(folder.file("pictures/new.bmp")), "fff");
    EXPECT_TRUE(fs::is_symlink(folder.file("dangling.bmp")));
    std::size_t inPictures = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.file("pictures")))
        ++inPictures;
    EXPECT_EQ(inPictures, 2u) << "no temporary file is left beside the target";
}

TEST(WholeFile, LinkLoopIsRefusedWithTheSystemsReason)
{
    TemporaryFolder folder;
    fs::create_symlink(folder.file("b"), folder.file("a"));
    fs::create_symlink(folder.file("a"), folder.file("b"));
    EXPECT_EQ(reasonOf(folder.file("a"), bytesOf(1, 'g')), std::string(std::strerror(ELOOP)));
    EXPECT_TRUE(fs::is_symlink(folder.file("a")));
    EXPECT_EQ(folder.entries(), 2u);
}
