#include <iostream>
#include <string>
#include <vector>

#include "platform/device/DeviceSettings.h"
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
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const std::string& a = rest[i];
        if (a == "--version") {
            std::cout << "zelvo " << ZELVO_VERSION << "\n";
            return 0;
        }
        // The settings that script the device's stand-ins (social network, stores, push, device).
        std::string settingsPath;
        if (a.rfind("--device-settings=", 0) == 0) settingsPath = a.substr(18);
        else if (a == "--device-settings" && i + 1 < rest.size()) settingsPath = rest[++i];
        if (!settingsPath.empty()) {
            try {
                platform::device::DeviceSettings::setGlobal(platform::device::DeviceSettings::fromFile(settingsPath));
            } catch (const std::exception& e) {
                std::cerr << "zelvo: " << e.what() << "\n";
                return 2;
            }
        }
    }
    if (options.help) {
        std::cout << "usage: zelvo [--version] [--device-settings FILE] [developer options]\n" << platform::render::hostUsage();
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
