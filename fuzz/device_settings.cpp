// The device settings file: read from disk (refused with std::runtime_error when it is no JSON
// object) and handed to every device stand-in that reads its section of it.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/device/AndroidBilling.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/IosStore.h"
#include "platform/device/PushNotifications.h"
#include "platform/device/SocialSdk.h"

namespace pdev = platform::device;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    static const std::string path = "/tmp/zelvo-fuzz-device-" + std::to_string(getpid()) + ".json";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    pdev::DeviceSettings settings;
    try {
        settings = pdev::DeviceSettings::fromFile(path);
    } catch (const std::runtime_error&) {
        return 0;
    }
    for (const auto& [name, value] : settings.root().items()) (void)settings.section(name);
    {
        pdev::DeviceInfo info(settings);
        pdev::PushNotifications push(settings);
        pdev::IosStore store(settings);
        pdev::AndroidBilling billing(settings);
        pdev::SocialSdk social(settings);
    }
    rt.runPosted();
    return 0;
}
