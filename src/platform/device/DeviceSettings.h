#pragma once

#include <optional>
#include <string>

#include "platform/json/Json.h"

namespace platform::device {

using platform::json::Json;

// The settings that script the device stand-ins: one JSON object with a section per service
// ("device", "push", "social", "iosStore", "androidBilling", "browser"). Read from the file named
// by `--device-settings PATH` or by the environment variable ZELVO_DEVICE_SETTINGS; without
// either, every section is empty and each stand-in uses its defaults.
class DeviceSettings {
public:
    static constexpr const char* ENV_VAR = "ZELVO_DEVICE_SETTINGS";

    DeviceSettings() = default;
    explicit DeviceSettings(Json root);

    // Loads the file; a missing or malformed file is an error with a clear message.
    static DeviceSettings fromFile(const std::string& path);
    // The file named by the environment variable, or empty settings.
    static DeviceSettings fromEnvironment();

    // The process-wide settings, used by the stand-ins that are made without explicit ones.
    static DeviceSettings& global();
    static void setGlobal(DeviceSettings settings);

    // A section, or an empty object.
    const Json& section(const std::string& name) const;
    const Json& root() const { return root_; }

private:
    Json root_ = Json::object();
};

}  // namespace platform::device
