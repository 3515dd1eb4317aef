/*
 * Runs the program from command line to exit status. Options are read first, then the settings
 * files, and the device settings are published before the host exists. The platform services are
 * made on top of the host's runtime, the game on top of those, and control stays in the host's run
 * loop until it returns. Teardown then goes the other way, because later objects use earlier ones.
 * Status 2 means that the start was refused, 1 that an exception ended the run.
 */
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "ZelvoScene.h"
#include "core/assets/GameAssets.h"
#include "platform/device/DeviceSettings.h"
#include "platform/media/AudioMixer.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/StandardFetcher.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Host.h"
#include "utils/bitmap/BitmapUtils.h"
#include "utils/DebugTrace.h"
#include "utils/connections/SoketConnect.h"
#include "utils/settings/ZelvoSettings.h"

#ifndef ZELVO_VERSION
#define ZELVO_VERSION "0.0.0"
#endif

namespace {

const char* usage() {
    return "usage: zelvo [--settings FILE] [--device-settings FILE] [--version] [developer options]\n"
           "  --settings FILE         the program's settings (JSON; see README.md)\n"
           "  --device-settings FILE  the device stand-ins' settings, in place of the settings' \"devices\"\n";
}

// A value option given as "--name VALUE" or "--name=VALUE".
std::optional<std::string> valueOf(const std::vector<std::string>& args, std::size_t& i, const std::string& name) {
    const std::string& a = args[i];
    // "--settings=a.json" gives "a.json", and "--settings=" gives an empty string, which still
    // counts as a given value.
    if (a.rfind(name + "=", 0) == 0) return a.substr(name.size() + 1);
    if (a != name) return std::nullopt;
    if (i + 1 >= args.size()) throw platform::render::UsageError(name + " needs a value");
    // Moves the caller's index onto the value, so that its loop does not take the value for an
    // option: with "--settings a.json" i goes from 0 to 1 here and the loop goes on at 2.
    return args[++i];
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::render::HostOptions options;
    zelvo::ZelvoSettings settings;
    try {
        std::vector<std::string> rest;
        options = platform::render::parseHostOptions(args, &rest);
        std::optional<std::string> settingsPath, devicePath;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            // Answers at once, so options after it are not looked at, while an unknown option
            // before it is still a usage error.
            if (rest[i] == "--version") {
                std::cout << "zelvo " << ZELVO_VERSION << "\n";
                return 0;
            }
            if (auto v = valueOf(rest, i, "--settings")) settingsPath = v;
            else if (auto d = valueOf(rest, i, "--device-settings")) devicePath = d;
            else throw platform::render::UsageError("unknown option " + rest[i]);
        }
        // Checked after the loop, so an unknown option is reported even when help is asked for.
        if (options.help) {
            std::cout << usage() << platform::render::hostUsage();
            return 0;
        }
        if (settingsPath) settings = zelvo::ZelvoSettings::fromFile(*settingsPath);
        // Must follow the settings file, whose assignment replaces the whole settings object,
        // devices included.
        if (devicePath) settings.devices = platform::device::DeviceSettings::fromFile(*devicePath).root();
    } catch (const platform::render::UsageError& e) {
        std::cerr << "zelvo: " << e.what() << "\n" << usage() << platform::render::hostUsage();
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "zelvo: " << e.what() << "\n";
        return 2;
    }
    // The settings can only switch headless on; any other display value leaves the command line's
    // choice as it is.
    if (settings.display == zelvo::ZelvoSettings::Display::Headless) options.headless = true;
    // Every device stand-in of the run reads the same settings.
    platform::device::DeviceSettings::setGlobal(platform::device::DeviceSettings(settings.deviceSettings()));

    try {
        // Declared first in this block, so an exception also destroys the game and the services
        // before the host.
        platform::render::Host host(options);
        if (settings.display == zelvo::ZelvoSettings::Display::Window && host.options().headless && !options.headless)
            std::cerr << "zelvo: the settings ask for a window, but there is no display\n";
        // The services the game takes from the platform, made after the runtime and gone before it.
        zelvo::BitmapUtils::renderer(&host.displayRenderer());
        auto http = std::make_unique<platform::net::HttpClient>(host.runtime());
        auto audio = std::make_unique<platform::media::AudioMixer>();
        auto decoder = std::make_unique<platform::media::ImageDecoder>(host.runtime());
        // Takes a plain pointer to the HTTP client, which therefore has to outlive the fetcher.
        auto fetcher = std::make_unique<platform::media::StandardFetcher>(host.runtime(), http.get());
        fetcher->trace([](const std::string& line) { zelvo::DebugTrace::write("fetch: " + line); });

        auto app = zelvo::Zelvo::create(host.director(), settings);
        const int status = host.run();

        // The live connection first: its transport runs on a thread of its own.
        zelvo::SoketConnect::socket(nullptr);

        if (app->scene()) app->scene()->removeFromParent(true);
        app->removeFromParent(true);
        app.reset();
        // The atlases: their loader reads through the fetcher, their textures live on the renderer.
        zelvo::GameAssets::dropInstance();
        // The reverse of the order of construction: the fetcher goes before the client it points
        // to, and all of them go before the host's runtime.
        fetcher.reset();
        decoder.reset();
        audio.reset();
        http.reset();
        zelvo::BitmapUtils::renderer(nullptr);
        return status;
    } catch (const std::exception& e) {
        std::cerr << "zelvo: " << e.what() << "\n";
        zelvo::BitmapUtils::renderer(nullptr);
        return 1;
    }
}
