// The settings file: read from disk like the client's --settings, and read as a record; either
// refused with std::invalid_argument or turned into settings whose device settings read back.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "platform/json/Json.h"
#include "utils/settings/ZelvoSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = "/tmp/zelvo-fuzz-settings-" + std::to_string(getpid()) + ".json";
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    try {
        const zelvo::ZelvoSettings settings = zelvo::ZelvoSettings::fromFile(path);
        (void)settings.deviceSettings();
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
