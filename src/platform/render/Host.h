#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/IdleCodePages.h"
#include "platform/render/InputScript.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlInput.h"

namespace platform::render {

// The developer options of the executable.
struct HostOptions {
    bool headless = false;      // --headless: SDL's off-screen driver, no window
    std::int64_t frames = -1;   // --frames N: run N frames, then exit (-1: no limit)
    std::string screenshot;     // --screenshot FILE: a PNG of the last frame, at exit
    std::string script;         // --script FILE: an input script (see InputScript.h)
    bool virtualClock = false;  // --virtual-clock: frames back to back on the virtual clock
    bool help = false;          // --help
};

class UsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Reads the developer options; arguments it does not know are left in `rest`. Throws
// UsageError on a malformed option.
HostOptions parseHostOptions(const std::vector<std::string>& args, std::vector<std::string>* rest = nullptr);
const char* hostUsage();

// The program around the display tree: the runtime, the display framework's director and stage,
// the renderer with its window or off-screen target, SDL's input and the developer tools. Every
// frame of the runtime advances the stage and draws it; an input script feeds the stage through
// the same calls as SDL's events.
class Host : private ScriptActions {
public:
    explicit Host(const HostOptions& options, double stageWidth = 1100, double stageHeight = 724,
                  std::uint32_t stageColor = 0x000000);
    ~Host() override;

    core::Runtime& runtime() { return *runtime_; }
    display::Director& director() { return *director_; }
    display::Stage& stage() { return director_->stage(); }
    Renderer& renderer() { return *renderer_; }
    DisplayRenderer& displayRenderer() { return *display_; }
    const HostOptions& options() const { return options_; }
    std::int64_t framesDrawn() const { return framesDrawn_; }
    // Frames in which nothing changed, so the last picture was left standing.
    std::int64_t framesSkipped() const { return framesSkipped_; }
    // Wall-clock nanoseconds spent at the ends of drawn frames presenting them, and waiting
    // for the rasteriser to finish the frame before (the bound on queued frames).
    std::uint64_t presentNs() const { return presentNs_; }
    std::uint64_t waitedNs() const { return waitedNs_; }

    // Runs until the window closes, the frames are done or the script ends (when there is no
    // frame limit). Returns the exit status: 0, or 1 when a screenshot could not be written.
    int run();
    // Ends the run after the current step (writing the screenshot when one was asked for).
    void finish();

private:
    void drawFrame(display::Stage& stage);
    void drawStage(display::Stage& stage);
    void present();
    void writeShot(const std::string& file, Pixels pixels);

    // The script's steps, in stage coordinates.
    void pointerDown(double x, double y) override;
    void pointerMove(double x, double y) override;
    void pointerUp(double x, double y) override;
    void key(int keyCode) override;
    void text(const std::string& utf8) override;
    void shot(const std::string& file) override;

    HostOptions options_;
    std::unique_ptr<core::Runtime> runtime_;
    std::unique_ptr<display::Director> director_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<DisplayRenderer> display_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<ScriptRunner> script_;
    std::int64_t framesDrawn_ = 0;
    std::int64_t framesSkipped_ = 0;
    std::uint64_t presentNs_ = 0;
    std::uint64_t waitedNs_ = 0;
    // The code of the driver's shader compiler, taken out of resident memory now and then.
    IdleCodePages compilerCode_;
    std::int64_t compilerCodeReleasedAt_ = 0;
    bool finishing_ = false;
    bool done_ = false;
    int status_ = 0;
};

}  // namespace platform::render
