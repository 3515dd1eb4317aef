#pragma once
// What the end-to-end tests share: running the built client headless against the stand-in server,
// its settings for a fresh guest, and looking at the pictures it wrote.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/canvas/BitmapData.h"
#include "support/DevServer.h"

extern char** environ;

namespace e2e {

namespace fs = std::filesystem;
using Json = testsupport::DevServer::Json;

// Starts the client with its arguments (headless, muted); its process id, or -1. With `traceFile`
// the client writes its debug trace (and whatever else goes to its standard error) there.
inline pid_t spawnClient(const std::vector<std::string>& args, const fs::path& traceFile = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("DISPLAY=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0 &&
            entry.rfind("ZELVO_DEBUG_TRACE=", 0) != 0)
            env.push_back(entry);
    }
    env.push_back("SDL_AUDIODRIVER=dummy");
    if (!traceFile.empty()) env.push_back("ZELVO_DEBUG_TRACE=1");
    std::vector<char*> argv{const_cast<char*>(ZELVO_BINARY)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!traceFile.empty())
        posix_spawn_file_actions_addopen(&actions, 2, traceFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, ZELVO_BINARY, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    return pid;
}

// Runs the client with its arguments and waits for it; its exit status. With `traceFile` the
// client writes its debug trace (and whatever else goes to its standard error) there.
inline int runClient(const std::vector<std::string>& args, const fs::path& traceFile = {}) {
    const pid_t pid = spawnClient(args, traceFile);
    if (pid <= 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Waits for a client started with `spawnClient`; its exit status, or -1.
inline int waitClient(pid_t pid) {
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A field of /proc/PID/status in kB ("VmRSS", "VmHWM"); -1 when the process is gone.
inline long procStatusKb(pid_t pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(field + ":", 0) == 0) {
            std::istringstream value(line.substr(field.size() + 1));
            long kb = -1;
            value >> kb;
            return kb;
        }
    }
    return -1;
}

// A client started without waiting for it: the test goes on beside it (scripting the stand-in,
// creating the files its script awaits) and waits for it, or stops it, later. A client still
// running when the handle goes is stopped.
class ClientProcess {
public:
    ClientProcess(const std::vector<std::string>& args, const fs::path& traceFile = {})
        : pid_(spawnClient(args, traceFile)) {}
    ~ClientProcess() { stop(); }
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Waits for the client to end; its exit status, or -1 (also when it was waited for before).
    int wait() {
        const int status = waitClient(pid_);
        pid_ = -1;
        return status;
    }
    // The exit status of a client that has ended, without waiting; none while it runs (or when
    // it was waited for before).
    std::optional<int> exited() {
        int status = 0;
        if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return std::nullopt;
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // Ends a client still running (SIGTERM) and waits for it; its exit status, or -1.
    int stop() {
        if (pid_ <= 0) return -1;
        kill(pid_, SIGTERM);
        return wait();
    }

private:
    pid_t pid_;
};

inline std::string freshDeviceId() {
    std::random_device rd;
    return "e2e-" + std::to_string(rd()) + std::to_string(rd());
}

// The folder in the build tree where the tests leave their files for a person to look at.
inline fs::path outputDir() {
    const fs::path dir = fs::path(ZELVO_BINARY).parent_path().parent_path() / "tests" / "e2e";
    fs::create_directories(dir);
    return dir;
}

// The logins of a test about something else bring no start bonus, whose window would hold the
// welcome chain (and the screen) until it is collected.
inline void withoutStartBonus(testsupport::DevServer& server, int logins = 100) {
    server.control("POST", "game/bonus", Json{{"kind", nullptr}, {"times", logins}});
}

// Writes the client's settings for the stand-in server and a device of `deviceId`, with the other
// device stand-ins' sections of `devices` (the social SDK's, for one); their path.
inline fs::path writeSettings(testsupport::DevServer& server, const fs::path& file, const std::string& deviceId,
                              Json devices = Json::object()) {
    // A given "device" keeps what it says (an iPad's description, say) over the defaults.
    Json device = {{"description", "Linux x86_64"}, {"uniqueId", deviceId}};
    if (devices.contains("device")) device.update(devices["device"]);
    devices["device"] = device;
    std::ofstream(file) << Json{{"apiBase", server.url("/")},
                                {"liveHost", "127.0.0.1"},
                                {"livePort", server.port()},
                                {"graphBase", server.url("/graph/")},
                                {"imageBase", server.url("/res/images/")},
                                {"display", "headless"},
                                {"devices", devices}}
                               .dump(2);
    return file;
}

// The Graph stand-in's entries of `count` friends who do not play yet: ids "<idPrefix>-N", names
// "Invitable N", each with the picture address `picture(N)`.
inline Json invitableFriends(const std::string& idPrefix, int count, const std::function<std::string(int)>& picture) {
    Json entries = Json::array();
    for (int i = 1; i <= count; ++i)
        entries.push_back({{"id", idPrefix + "-" + std::to_string(i)},
                           {"name", "Invitable " + std::to_string(i)},
                           {"picture", {{"data", {{"url", picture(i)}}}}}});
    return entries;
}

// The value of `key` in the form of a request the stand-in server recorded, or "<absent>".
inline std::string formValue(const Json& request, const std::string& key) {
    for (const auto& [k, v] : request["form"].items())
        if (v[0] == key) return v[1].get<std::string>();
    return "<absent>";
}

// The lines of a text file (a client's trace) that contain `part`.
inline std::vector<std::string> linesWith(const fs::path& file, const std::string& part) {
    std::vector<std::string> found;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (line.find(part) != std::string::npos) found.push_back(line);
    return found;
}

// Waits until the client's trace has `count` lines with `part` (or the deadline passes).
inline bool waitForTrace(const fs::path& trace, const std::string& part, std::chrono::seconds deadline,
                         std::size_t count = 1) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
        if (linesWith(trace, part).size() >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// Waits for the `count`th trace line with `part`, then creates `file` for the script awaiting it;
// whether the line came. The file is created either way, so that the script goes on and the
// client ends.
inline bool release(const fs::path& trace, const std::string& part, const fs::path& file, std::size_t count = 1,
                    std::chrono::seconds deadline = std::chrono::seconds(120)) {
    const bool seen = waitForTrace(trace, part, deadline, count);
    std::ofstream(file) << "go";
    return seen;
}

// Waits until `file` is there (a picture the script takes), or the deadline passes.
inline bool waitForFile(const fs::path& file, std::chrono::seconds deadline = std::chrono::seconds(120)) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    while (std::chrono::steady_clock::now() < end) {
        if (fs::exists(file)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// The index of the first (or the last) trace line with `part`, or -1.
inline long indexOf(const fs::path& trace, const std::string& part, bool last = false) {
    std::ifstream in(trace);
    std::string line;
    long found = -1;
    for (long i = 0; std::getline(in, line); ++i) {
        if (line.find(part) == std::string::npos) continue;
        found = i;
        if (!last) break;
    }
    return found;
}
inline long lastIndexOf(const fs::path& trace, const std::string& part) { return indexOf(trace, part, true); }

// The last trace line with `part`, or "".
inline std::string lastLine(const fs::path& trace, const std::string& part) {
    const auto lines = linesWith(trace, part);
    return lines.empty() ? "" : lines.back();
}

// A parameter of a recorded request, from its query or its form; "" when it has none.
inline std::string param(const Json& request, const std::string& name) {
    for (const char* part : {"form", "query"}) {
        if (!request.contains(part) || !request[part].is_array()) continue;
        for (const auto& pair : request[part])
            if (pair.is_array() && pair.size() == 2 && pair[0] == name) return pair[1].get<std::string>();
    }
    return "";
}

// The player's silver as the stand-in holds it.
inline int silverOf(testsupport::DevServer& server, int userId) {
    return server.control("GET", "game/players?id=" + std::to_string(userId))["players"][0]["silver"].get<int>();
}

// The requests the stand-in answered whose path starts with `prefix`, oldest first.
inline std::vector<Json> answeredRequests(testsupport::DevServer& server, const std::string& prefix) {
    std::vector<Json> out;
    for (const auto& r : server.requests())
        if (r.value("path", "").rfind(prefix, 0) == 0 && r.value("state", "") == "answered") out.push_back(r);
    return out;
}

inline std::optional<platform::canvas::BitmapData> readPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return platform::canvas::BitmapData::decodePNG(bytes);
}

// The script's lines of a picture, half a second after the state that the step waited for.
inline std::string shot(const fs::path& file) { return "frames 12\nshot " + file.string() + "\n"; }

// A rectangle of a picture in its pixels.
struct Area {
    int x, y, width, height;
};

// The pixels of `area` (every `step`th one each way) whose colour is within `tolerance` of `rgb`.
inline long pixelsNear(const platform::canvas::BitmapData& shot, const Area& area, std::uint32_t rgb, int tolerance,
                       int step = 1) {
    long hits = 0;
    for (int y = area.y; y < area.y + area.height && y < shot.height(); y += step) {
        for (int x = area.x; x < area.x + area.width && x < shot.width(); x += step) {
            const std::uint32_t p = shot.getPixel32(x, y);
            bool near = true;
            for (int shift : {16, 8, 0})
                near = near && std::abs(int((p >> shift) & 0xff) - int((rgb >> shift) & 0xff)) <= tolerance;
            hits += near;
        }
    }
    return hits;
}

// The changed pixels of an area between two pictures; -1 when one cannot be read.
inline long changedPixels(const fs::path& first, const fs::path& second, const Area& area) {
    const auto one = readPng(first);
    const auto two = readPng(second);
    if (!one || !two) return -1;
    long changed = 0;
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x) changed += one->getPixel32(x, y) != two->getPixel32(x, y);
    return changed;
}

// The share of the whole picture's pixels within `tolerance` of `rgb` (every other pixel looked at).
inline double shareOf(const platform::canvas::BitmapData& shot, std::uint32_t rgb, int tolerance) {
    const long hits = pixelsNear(shot, {0, 0, shot.width(), shot.height()}, rgb, tolerance, 2);
    return double(hits) / double(((shot.height() + 1) / 2) * ((shot.width() + 1) / 2));
}

}  // namespace e2e
