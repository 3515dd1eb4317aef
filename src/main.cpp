#include <cstring>
#include <iostream>

#ifndef ZELVO_VERSION
#define ZELVO_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << "usage: zelvo [--version]\n";
            return 0;
        }
    }
    std::cout << "zelvo " << ZELVO_VERSION << "\n";
    return 0;
}
