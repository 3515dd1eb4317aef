#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"

namespace platform::render {

// One step of an input script. Coordinates are stage coordinates.
struct ScriptStep {
    enum class Kind { Wait, Frames, Down, Move, Up, Key, Text, Shot, Await };
    Kind kind = Kind::Wait;
    double x = 0;
    double y = 0;
    std::int64_t count = 0;  // Wait: ms; Frames: frames; Key: key code
    std::string text;        // Text: the UTF-8 text; Shot, Await: the file
    int line = 0;
};

// A malformed script: the message names the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Parses a script: one step a line, blank lines and lines starting with '#' ignored.
//   wait MS | frames N | down X Y | move X Y | up X Y | key CODE | text "..." | shot FILE | await FILE
// In text, \" stands for a quote and \\ for a backslash.
std::vector<ScriptStep> parseScript(const std::string& source);
std::vector<ScriptStep> loadScript(const std::string& path);

// What a script's steps do; the host routes them into the same input calls as SDL's events.
class ScriptActions {
public:
    virtual ~ScriptActions() = default;
    virtual void pointerDown(double x, double y) = 0;
    virtual void pointerMove(double x, double y) = 0;
    virtual void pointerUp(double x, double y) = 0;
    // A press and release of the key.
    virtual void key(int keyCode) = 0;
    virtual void text(const std::string& utf8) = 0;
    virtual void shot(const std::string& file) = 0;
};

// Runs a script on the runtime: input steps at once, `wait` on the runtime's clock and `frames`
// counted in the runtime's frames, so that it behaves the same on the real and the virtual clock.
// `await` holds the script, the client drawing on, until FILE exists (looked for once a frame): a
// test that drives the client from outside creates FILE when the next steps may run.
class ScriptRunner {
public:
    ScriptRunner(core::Runtime& runtime, std::vector<ScriptStep> steps, ScriptActions& actions);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    void start();
    bool finished() const { return next_ >= steps_.size() && !waiting_; }
    // Called once when the last step has run.
    void onFinished(std::function<void()> fn) { onFinished_ = std::move(fn); }

private:
    void resume();

    core::Runtime& runtime_;
    std::vector<ScriptStep> steps_;
    ScriptActions& actions_;
    std::size_t next_ = 0;
    bool waiting_ = false;
    bool started_ = false;
    std::int64_t framesLeft_ = 0;
    std::string awaited_;
    core::ListenerId frameListener_ = 0;
    core::TimeoutHandle timeout_;
    std::function<void()> onFinished_;
};

}  // namespace platform::render
