#pragma once

#include <stdlib.h>  // mkdtemp

#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <system_error>

// A fresh folder of the test's own under the system's temporary folder, removed with all
// it holds when the test ends: for tests without Qt (those with Qt use QTemporaryDir). Its
// name is unique, so tests running side by side never share a file.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "suite-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder from " + pattern);
        path_ = pattern;
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    std::size_t entries() const
    {
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(path_),
                                                      std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path path_;
};

// Makes a temporary folder the current one while it lives, for code that writes its files
// into the current folder.
class InTemporaryFolder {
public:
    InTemporaryFolder() : previous_(std::filesystem::current_path()) { std::filesystem::current_path(folder_.path()); }
    ~InTemporaryFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
    }
    InTemporaryFolder(const InTemporaryFolder&) = delete;
    InTemporaryFolder& operator=(const InTemporaryFolder&) = delete;

    const TemporaryFolder& folder() const { return folder_; }

private:
    std::filesystem::path previous_;
    TemporaryFolder folder_;
};
