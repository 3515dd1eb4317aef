#pragma once
// The stand-in game server (devserver/) for integration tests: one per test binary, started on
// first use on a free port of 127.0.0.1 and ended when the program exits. Tests script it and read
// what it received through its control API (see devserver/README.md).
//
// The server runs with --exit-with-stdin and the harness holds its standard input, so a test
// program that dies takes the server along.

#include <curl/curl.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Deadline.h"

extern char** environ;

namespace testsupport {

class DevServer {
  public:
    using Json = nlohmann::ordered_json;

    // What to start: a script of the source tree with its arguments (besides --port=0 and
    // --exit-with-stdin). With `caFile` the server speaks https and its certificate is trusted
    // through that file.
    struct Launch {
        std::string script = "devserver/server.js";
        std::vector<std::string> args;
        std::string caFile;
    };

    // A server of its own, e.g. a TLS peer; ended when the object goes.
    explicit DevServer(Launch launch) : launch_(std::move(launch)) { start(); }

    // The server of this test program, started on first use.
    static DevServer& shared() {
        static DevServer server;
        return server;
    }

    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;
    ~DevServer() { stop(); }

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" (https for a TLS server) followed by `path` (which starts with "/").
    std::string url(std::string_view path = "/") const {
        return scheme() + "://127.0.0.1:" + std::to_string(port_) + std::string(path);
    }

    // --- control API ---
    // Forgets every rule and recorded request; held answers are cut off.
    void reset() { control("POST", "reset"); }
    // Adds one rule (or an array of rules) for the answers to come, e.g.
    // {{"path", "/echo"}, {"action", "answer"}, {"status", 500}, {"times", 1}}.
    void addRule(const Json& rule) { control("POST", "rules", rule); }
    // The requests received so far, oldest first; only those of `path` when it is given.
    Json requests(std::string_view path = {}) {
        std::string name = "requests";
        if (!path.empty()) name += "?path=" + std::string(path);
        return control("GET", name);
    }
    // Answers the held requests (of `path`, or all) as the route would have; returns how many.
    int release(std::string_view path = {}) {
        Json body = Json::object();
        if (!path.empty()) body["path"] = std::string(path);
        return control("POST", "release", body).value("released", 0);
    }
    // Waits (at the server, without polling) until at least `count` requests of `path` were
    // received, in state `state` when given ("received", "held", "answered", "dropped",
    // "abandoned"); returns those requests, or throws when the deadline passed first.
    Json waitForRequests(std::string_view path, std::size_t count = 1, std::string_view state = {},
                         std::chrono::milliseconds deadline = std::chrono::milliseconds(kEventDeadlineMs)) {
        std::string name = "wait?path=" + std::string(path) + "&count=" + std::to_string(count) +
                           "&timeoutMs=" + std::to_string(deadline.count());
        if (!state.empty()) name += "&state=" + std::string(state);
        Json answer = control("GET", name, Json::object(), deadline.count() + 5000);
        if (!answer.value("ok", false))
            throw std::runtime_error("devserver: " + std::to_string(count) + " request(s) of " +
                                     std::string(path) + " did not come within " +
                                     std::to_string(deadline.count()) + " ms");
        return answer["requests"];
    }

    // One call of the control API; throws when the server does not answer with 200.
    Json control(const std::string& method, const std::string& name, const Json& body = Json::object(),
                 long timeoutMs = 10000) {
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
        if (!curl) throw std::runtime_error("devserver control: curl_easy_init failed");
        const std::string target = url("/_control/" + name);
        const std::string text = body.dump();
        std::string answer;
        curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
        curl_easy_setopt(curl.get(), CURLOPT_URL, target.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers);
        if (method == "POST") curl_easy_setopt(curl.get(), CURLOPT_COPYPOSTFIELDS, text.c_str());
        if (!launch_.caFile.empty()) curl_easy_setopt(curl.get(), CURLOPT_CAINFO, launch_.caFile.c_str());
        curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &answer);
        curl_easy_setopt(
            curl.get(), CURLOPT_WRITEFUNCTION, +[](char* p, size_t, size_t n, void* out) {
                static_cast<std::string*>(out)->append(p, n);
                return n;
            });
        const CURLcode rc = curl_easy_perform(curl.get());
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_slist_free_all(headers);
        if (rc != CURLE_OK)
            throw std::runtime_error("devserver control " + name + ": " + curl_easy_strerror(rc));
        if (status != 200) throw std::runtime_error("devserver control " + name + ": " + answer);
        return Json::parse(answer);
    }

  private:
    DevServer() : DevServer(Launch{}) {}

    std::string scheme() const { return launch_.caFile.empty() ? "http" : "https"; }

    std::filesystem::path script() const {
        const std::string& name = launch_.script;
        if (const char* dir = std::getenv("ZELVO_SOURCE_DIR")) return std::filesystem::path(dir) / name;
        for (auto dir = std::filesystem::current_path(); !dir.empty(); dir = dir.parent_path()) {
            if (std::filesystem::exists(dir / name)) return dir / name;
            if (dir == dir.root_path()) break;
        }
        throw std::runtime_error(name + " not found (run from the source tree or set ZELVO_SOURCE_DIR)");
    }

    void start() {
        const std::string path = script().string();
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("devserver: pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        std::string node = "node", port = "--port=0", exitFlag = "--exit-with-stdin";
        std::vector<char*> argv = {node.data(), const_cast<char*>(path.c_str()), port.data(), exitFlag.data()};
#ifdef ZELVO_ASSETS_DIR
        // The stand-in art, served under /res/ (the chakra pictures the game records name).
        std::string art = std::string("--art=") + ZELVO_ASSETS_DIR;
        argv.push_back(art.data());
#endif
        for (auto& arg : launch_.args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int rc = posix_spawnp(&pid_, "node", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        stdout_ = out[0];
        if (rc != 0) {
            pid_ = -1;
            stop();
            throw std::runtime_error("devserver: cannot start node");
        }
        curl_global_init(CURL_GLOBAL_DEFAULT);
        port_ = readPort();
        if (port_ <= 0) {
            stop();
            throw std::runtime_error("devserver: did not report its port in time");
        }
    }

    // Reads the "devserver listening on http://127.0.0.1:<port>/" line (https for a TLS server)
    // as soon as it comes. Node takes well under a second to start on an idle machine, but many
    // seconds when every core is busy: the line may take up to twice the event deadline.
    int readPort() {
        const std::string marker = "listening on " + scheme() + "://127.0.0.1:";
        std::string line;
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(2 * kEventDeadlineMs);
        while (line.find('\n') == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return -1;
            pollfd p{stdout_, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
            char buf[256];
            const ssize_t n = read(stdout_, buf, sizeof buf);
            if (n <= 0) return -1;
            line.append(buf, static_cast<std::size_t>(n));
        }
        const auto at = line.find(marker);
        if (at == std::string::npos) return -1;
        return std::atoi(line.c_str() + at + marker.size());
    }

    void stop() {
        if (stdin_ >= 0) close(stdin_);
        stdin_ = -1;
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int status = 0;
            waitpid(pid_, &status, 0);
            pid_ = -1;
        }
        // The server writes nothing after its first line, so its output pipe is read no more and
        // closed only once it has ended.
        if (stdout_ >= 0) close(stdout_);
        stdout_ = -1;
    }

    Launch launch_;
    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    int port_ = 0;
};

}  // namespace testsupport
