// A stand-in for a built program, for the tests of the program runner: after Qt's
// "-platform offscreen", each pair of arguments is one deed, done in order.
//   out TEXT, err TEXT   write the text and a newline to stdout or stderr
//   folder -             write the working folder to stdout
//   env NAME             write the variable's value (or "unset") to stdout
//   lock FILE            start a helper process that holds an exclusive lock on FILE
//                        until it dies, and wait until it holds it
//   hang -               sleep until killed
//   signal N             end by the signal N
//   exit N               end with the status N

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

void startLockingHelper(const std::string& file)
{
    int ready[2];
    if (pipe(ready) != 0)
        std::exit(120);
    if (fork() == 0) {
        const int fd = open(file.c_str(), O_RDWR | O_CREAT, 0644);
        if (fd < 0 || flock(fd, LOCK_EX) != 0)
            _exit(121);
        (void)!write(ready[1], "x", 1);
        for (;;)
            pause();
    }
    char byte;
    if (read(ready[0], &byte, 1) != 1)
        std::exit(122);
}

}  // namespace

int main(int argc, char** argv)
{
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string deed = argv[i];
        const std::string value = argv[i + 1];
        if (deed == "out")
            std::cout << value << std::endl;
        else if (deed == "err")
            std::cerr << value << std::endl;
        else if (deed == "folder")
            std::cout << std::filesystem::current_path().string() << std::endl;
        else if (deed == "env")
            std::cout << (std::getenv(value.c_str()) ? std::getenv(value.c_str()) : "unset") << std::endl;
        else if (deed == "lock")
            startLockingHelper(value);
        else if (deed == "hang")
            for (;;)
                pause();
        else if (deed == "signal")
            std::raise(std::atoi(value.c_str()));
        else if (deed == "exit")
            return std::atoi(value.c_str());
    }
    return 0;
}
