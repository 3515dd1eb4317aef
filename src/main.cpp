#include <iostream>
#include <string>
#include <vector>

#include "platform/render/Host.h"

#ifndef ZELVO_VERSION
#define ZELVO_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::render::HostOptions options;
    std::vector<std::string> rest;
    try {
        options = platform::render::parseHostOptions(args, &rest);
    } catch (const platform::render::UsageError& e) {
        std::cerr << "zelvo: " << e.what() << "\n" << platform::render::hostUsage();
        return 2;
    }
    for (const std::string& a : rest) {
        if (a == "--version") {
            std::cout << "zelvo " << ZELVO_VERSION << "\n";
            return 0;
        }
    }
    if (options.help) {
        std::cout << "usage: zelvo [--version] [developer options]\n" << platform::render::hostUsage();
        return 0;
    }
    try {
        platform::render::Host host(options);
        return host.run();
    } catch (const std::exception& e) {
        std::cerr << "zelvo: " << e.what() << "\n";
        return 1;
    }
}
