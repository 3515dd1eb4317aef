#pragma once

#include <string>

#include "platform/device/DeviceSettings.h"

namespace platform::device {

// What the device tells about itself: its operating-system description (the game reads the
// device class from it: "iphone", "ipad" or "android") and its unique id (the keychain id on
// iOS, the IMEI on Android). Both are settable, so every device class can be run and tested here:
// settings "device": {"description": "iPhone OS 9.1 iPad4,1", "uniqueId": "..."}.
class DeviceInfo {
public:
    explicit DeviceInfo(const DeviceSettings& settings = DeviceSettings::global());

    const std::string& description() const { return description_; }
    void description(std::string text) { description_ = std::move(text); }
    const std::string& uniqueId() const { return uniqueId_; }
    void uniqueId(std::string id) { uniqueId_ = std::move(id); }

private:
    std::string description_;
    std::string uniqueId_;
};

// The web page that hosts the application in a browser build. There is none on Linux: calls
// into it are skipped.
class HostingPage {
public:
    static bool available() { return false; }
    // Calls a function of the page's script bridge; false when there is no page.
    static bool call(const std::string& /*function*/) { return false; }
};

// Opens an address in the system browser: `xdg-open` (or the settings' "browser": {"command"})
// with the address as its one argument, never through a shell. Only http and https addresses
// are opened. Returns whether the browser was started.
bool openUrl(const std::string& url, const DeviceSettings& settings = DeviceSettings::global());

}  // namespace platform::device
