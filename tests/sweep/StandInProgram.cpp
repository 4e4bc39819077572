// A stand-in for a program in script mode, for the sweep's own tests: the text typed into
// any field decides what the next click does (crash, hang, fault report, broken file, ...).

#include "plane/Bitmap.h"
#include "plane/BmpFile.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    std::string typed;
    bool drawn = false;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        const std::string value = i + 1 < argc ? argv[i + 1] : "";
        if (option == "--set") {
            typed = value.substr(value.find('=') + 1);
            ++i;
        } else if (option == "--click") {
            ++i;
            if (typed == "crash")
                std::raise(SIGSEGV);
            if (typed == "hang")
                for (;;)
                    std::this_thread::sleep_for(std::chrono::seconds(1));
            if (typed == "report")
                std::fprintf(stderr, "x.cpp:1:2: runtime error: signed integer overflow\n");
            if (typed == "status")
                return 3;
            if (typed == "broken")
                std::ofstream("half.bmp") << "BM";
            if (typed == "message")
                std::fprintf(stderr, "error: Chybny vyraz\n");
            if (typed == "draw" || typed == "broken")
                drawn = true;
        } else if (option == "--save-plane") {
            ++i;
            Bitmap picture(4, 4);
            if (drawn)
                picture.setPixel(1, 1, Color{0, 0, 200});
            writeBmp(value, picture);
        } else if (option == "--dialog" || option == "--check" || option == "--print") {
            ++i;
        }
    }
    return 0;
}
