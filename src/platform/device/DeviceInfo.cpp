#include "platform/device/DeviceInfo.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace platform::device {

namespace {
std::string systemDescription() {
    utsname u{};
    if (uname(&u) != 0) return "Linux";
    return std::string(u.sysname) + " " + u.release + " " + u.machine;
}

std::string machineId() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    std::getline(in, id);
    return id;
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

DeviceInfo::DeviceInfo(const DeviceSettings& settings) {
    const Json& s = settings.section("device");
    description_ = platform::json::readText(s, "description", systemDescription());
    uniqueId_ = platform::json::readText(s, "uniqueId", machineId());
}

bool openUrl(const std::string& url, const DeviceSettings& settings) {
    if (!(startsWith(url, "http://") || startsWith(url, "https://"))) return false;
    if (url.find_first_of("\r\n") != std::string::npos) return false;
    std::string command = platform::json::readText(settings.section("browser"), "command", "xdg-open");
    std::vector<char*> argv{command.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, command.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The browser launcher returns at once; reap it so no zombie is left.
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace platform::device
