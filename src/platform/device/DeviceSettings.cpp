#include "platform/device/DeviceSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace platform::device {

namespace {
DeviceSettings& globalSlot() {
    static DeviceSettings settings = DeviceSettings::fromEnvironment();
    return settings;
}
}  // namespace

DeviceSettings::DeviceSettings(Json root) : root_(root.is_object() ? std::move(root) : Json::object()) {}

DeviceSettings DeviceSettings::fromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error("device settings: cannot read " + path);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto parsed = platform::json::parse(text.str(), &error);
    if (!parsed || !parsed->is_object())
        throw std::runtime_error("device settings: " + path + " is not a JSON object" + (error.empty() ? "" : ": " + error));
    return DeviceSettings(std::move(*parsed));
}

DeviceSettings DeviceSettings::fromEnvironment() {
    const char* path = std::getenv(ENV_VAR);
    if (!path || !*path) return DeviceSettings();
    return fromFile(path);
}

DeviceSettings& DeviceSettings::global() { return globalSlot(); }

void DeviceSettings::setGlobal(DeviceSettings settings) { globalSlot() = std::move(settings); }

const Json& DeviceSettings::section(const std::string& name) const {
    static const Json empty = Json::object();
    const Json* s = platform::json::find(root_, name);
    return s && s->is_object() ? *s : empty;
}

}  // namespace platform::device
