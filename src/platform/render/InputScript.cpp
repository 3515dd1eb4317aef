/*
 * Turns the text of an input script into steps and plays them through a ScriptActions.
 * parseScript() goes through the whole script before a step runs, and the first malformed line
 * ends it with an exception. ScriptRunner::resume() then carries out steps in a loop until one has
 * to wait; a timer, or the frame listener that start() adds, clears `waiting_` and calls resume()
 * again. One wait is pending at a time, so a frame count and an awaited file are never both in
 * force.
 */
#include "platform/render/InputScript.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform::render {

namespace {

[[noreturn]] void fail(int line, const std::string& message) {
    throw ScriptError("script line " + std::to_string(line) + ": " + message);
}

// strtod reports overflow through errno and does not reset it, hence the zero beforehand. `end`
// must reach the terminator, so "12px" is refused.
double number(const std::string& word, int line) {
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(word.c_str(), &end);
    if (word.empty() || *end != '\0' || errno == ERANGE) fail(line, "not a number: " + word);
    return v;
}

std::int64_t count(const std::string& word, int line) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(word.c_str(), &end, 10);
    if (word.empty() || *end != '\0' || errno == ERANGE || v < 0) fail(line, "not a count: " + word);
    return v;
}

// The quoted text that starts at `rest`, with \" and \\ unescaped.
std::string quoted(const std::string& rest, int line) {
    if (rest.size() < 2 || rest.front() != '"') fail(line, "text needs a quoted string");
    std::string out;
    std::size_t i = 1;
    for (; i < rest.size(); ++i) {
        const char c = rest[i];
        // A backslash yields whatever character follows it, so a backslash and n give the letter
        // n. `i` ends on the closing quote, or at the size when there is none.
        if (c == '\\' && i + 1 < rest.size()) {
            out += rest[++i];
        } else if (c == '"') {
            break;
        } else {
            out += c;
        }
    }
    if (i >= rest.size()) fail(line, "unterminated text");
    if (rest.find_first_not_of(" \t\r", i + 1) != std::string::npos) fail(line, "text after the closing quote");
    return out;
}

// The error_code overload reports failure without throwing, so a path that cannot be examined
// counts as absent.
bool present(const std::string& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

}  // namespace

std::vector<ScriptStep> parseScript(const std::string& source) {
    std::vector<ScriptStep> steps;
    std::istringstream in(source);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Blank and comment lines count too, so the number in a message matches the file.
        ++line;
        const auto first = raw.find_first_not_of(" \t\r");
        if (first == std::string::npos || raw[first] == '#') continue;
        std::istringstream words(raw.substr(first));
        std::string verb;
        words >> verb;
        ScriptStep step;
        step.line = line;
        std::vector<std::string> args;
        auto rest = [&] {
            std::string r;
            std::getline(words, r);
            const auto p = r.find_first_not_of(" \t");
            return p == std::string::npos ? std::string() : r.substr(p);
        };
        // Reads all remaining words before comparing, so surplus ones fail as well: "wait 100 #
        // pause" has 3 arguments, not 1.
        auto take = [&](std::size_t n) {
            std::string w;
            while (words >> w) args.push_back(w);
            if (args.size() != n) fail(line, verb + " takes " + std::to_string(n) + " argument(s)");
        };
        if (verb == "wait" || verb == "frames" || verb == "key") {
            take(1);
            step.kind = verb == "wait" ? ScriptStep::Kind::Wait
                        : verb == "frames" ? ScriptStep::Kind::Frames
                                           : ScriptStep::Kind::Key;
            step.count = count(args[0], line);
        } else if (verb == "down" || verb == "move" || verb == "up") {
            take(2);
            step.kind = verb == "down" ? ScriptStep::Kind::Down
                        : verb == "move" ? ScriptStep::Kind::Move
                                         : ScriptStep::Kind::Up;
            step.x = number(args[0], line);
            step.y = number(args[1], line);
        } else if (verb == "text") {
            step.kind = ScriptStep::Kind::Text;
            step.text = quoted(rest(), line);
        } else if (verb == "shot" || verb == "await") {
            step.kind = verb == "shot" ? ScriptStep::Kind::Shot : ScriptStep::Kind::Await;
            // The file is the rest of the line, so its name may contain spaces.
            step.text = rest();
            while (!step.text.empty() && (step.text.back() == ' ' || step.text.back() == '\r')) step.text.pop_back();
            if (step.text.empty()) fail(line, verb + " needs a file");
        } else {
            fail(line, "unknown step: " + verb);
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

std::vector<ScriptStep> loadScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScriptError("cannot read the script " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return parseScript(text.str());
}

// Keeps references to the runtime and the actions, so both must outlive the runner.
ScriptRunner::ScriptRunner(core::Runtime& runtime, std::vector<ScriptStep> steps, ScriptActions& actions)
    : runtime_(runtime), steps_(std::move(steps)), actions_(actions) {}

ScriptRunner::~ScriptRunner() {
    // The listener captures `this`, so it must be gone before the object is.
    if (frameListener_) runtime_.removeFrameListener(frameListener_);
}

// A script without waits runs to its end inside this call, the onFinished callback included, so
// that callback has to be set beforehand.
void ScriptRunner::start() {
    if (started_) return;
    started_ = true;
    frameListener_ = runtime_.addFrameListener([this](double) {
        // With "frames 2" the first call takes the count from 2 to 1, and the second takes it to 0
        // and resumes.
        if (framesLeft_ > 0 && --framesLeft_ == 0) {
            waiting_ = false;
            resume();
        } else if (!awaited_.empty() && present(awaited_)) {
            // Cleared before resume(), which may reach another await and store its file here.
            awaited_.clear();
            waiting_ = false;
            resume();
        }
    });
    resume();
}

void ScriptRunner::resume() {
    while (next_ < steps_.size() && !waiting_) {
        // `next_` moves on before the step runs, so a resumed script continues with the step after
        // the wait.
        const ScriptStep& step = steps_[next_++];
        switch (step.kind) {
            case ScriptStep::Kind::Wait:
                waiting_ = true;
                timeout_ = core::TimeoutHandle(step.count, [this] {
                    waiting_ = false;
                    resume();
                });
                break;
            case ScriptStep::Kind::Frames:
                // A count of 0 must not wait: the listener acts on a count that falls to 0, and
                // this one never would.
                if (step.count > 0) {
                    waiting_ = true;
                    framesLeft_ = step.count;
                }
                break;
            case ScriptStep::Kind::Down:
                actions_.pointerDown(step.x, step.y);
                break;
            case ScriptStep::Kind::Move:
                actions_.pointerMove(step.x, step.y);
                break;
            case ScriptStep::Kind::Up:
                actions_.pointerUp(step.x, step.y);
                break;
            case ScriptStep::Kind::Key:
                actions_.key(static_cast<int>(step.count));
                break;
            case ScriptStep::Kind::Text:
                actions_.text(step.text);
                break;
            case ScriptStep::Kind::Shot:
                actions_.shot(step.text);
                break;
            case ScriptStep::Kind::Await:
                // A file that already exists holds nothing up.
                if (!present(step.text)) {
                    waiting_ = true;
                    awaited_ = step.text;
                }
                break;
        }
    }
    // After a final wait step no steps are left but `waiting_` is still set, so the callback is
    // held until that wait ends. It is moved out before the call, so it runs once even if it leads
    // back here.
    if (finished() && onFinished_) {
        auto fn = std::move(onFinished_);
        onFinished_ = nullptr;
        fn();
    }
}

}  // namespace platform::render
