#include "platform/render/Host.h"

#include <chrono>
#include <malloc.h>

#include <SDL.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "platform/core/Elapsed.h"

namespace platform::render {

using core::nanosSince;

namespace {

// Frames the rasteriser may still be drawing while the next one is built.
constexpr std::size_t kFramesInFlight = 1;
constexpr int kOwnMappingBytes = 256 * 1024;
// Drawn frames between two releases of the shader compiler's code (about a second at 48 fps):
// a compile since the last release brought some of it back.
constexpr std::int64_t kCompilerCodeReleaseFrames = 48;
// The pixels a frame uploads ahead of their first draw, its own uploads included: about the
// stage's own picture (1100x724), a few milliseconds of inflating and copying.
constexpr std::uint64_t kUploadAheadBytes = 3u << 20;

// Set when the window's picture may have been lost (uncovered, resized, restored): the next
// frame is drawn even if nothing in it changed.
std::atomic<bool> gWindowExposed{false};

int noteExposure(void*, SDL_Event* event) {
    // The renderer's targets (the canvas of the stage among them) or the whole device were lost.
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) gWindowExposed = true;
    if (event->type == SDL_WINDOWEVENT) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                gWindowExposed = true;
                break;
            default:
                break;
        }
    }
    return 0;
}

std::int64_t frameCount(const std::string& text) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || errno == ERANGE || v < 0)
        throw UsageError("--frames takes a whole number of frames, not '" + text + "'");
    return v;
}

bool hasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

const char* hostUsage() {
    return "developer options:\n"
           "  --headless          draw off-screen (no window, no display server needed)\n"
           "  --frames N          run N frames, then exit\n"
           "  --screenshot FILE   write a PNG of the last frame when the run ends\n"
           "  --script FILE       feed the input steps of FILE (wait, frames, down, move, up, key, text, shot, await)\n"
           "  --virtual-clock     run the frames back to back on the virtual clock\n";
}

HostOptions parseHostOptions(const std::vector<std::string>& args, std::vector<std::string>* rest) {
    HostOptions o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--virtual-clock") {
            o.virtualClock = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            o.frames = frameCount(value());
        } else if (a == "--screenshot") {
            o.screenshot = value();
        } else if (a == "--script") {
            o.script = value();
        } else if (rest) {
            rest->push_back(a);
        }
    }
    return o;
}

Host::Host(const HostOptions& options, double stageWidth, double stageHeight, std::uint32_t stageColor)
    : options_(options) {
    // Pictures are the program's big buffers, made and freed in bursts (an atlas decoded, a
    // text drawn). A fixed threshold gives each buffer above it a mapping of its own, returned to
    // the system when it is freed; glibc would otherwise raise the threshold after the first
    // big free and serve later pictures from the heap, which keeps its high-water mark.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    if (!options_.headless && !hasDisplay()) {
        std::cerr << "zelvo: no display found, running headless\n";
        options_.headless = true;
    }
    runtime_ = std::make_unique<core::Runtime>(options_.virtualClock ? core::ClockKind::Virtual : core::ClockKind::Real);
    director_ = std::make_unique<display::Director>(*runtime_, stageWidth, stageHeight, stageColor);
    RendererOptions ro;
    ro.target = options_.headless ? TargetKind::Headless : TargetKind::Window;
    ro.width = static_cast<int>(stageWidth);
    ro.height = static_cast<int>(stageHeight);
    renderer_ = std::make_unique<Renderer>(ro);
    display_ = std::make_unique<DisplayRenderer>(*renderer_);
    display_->serveRenderTextures();
    // The host's renderer lives as long as the program: the GPU copy of a picture is the one kept.
    display_->releaseUploadedPixels(true);
    // A frame draws only what changed in it, and nothing when nothing did.
    display_->damageTracking(true);
    // The driver's shader compiler came with the GL library; it runs when a frame first meets a
    // drawing state (the first frames of a screen, a new filter or blend) and rests after.
    compilerCode_ = IdleCodePages::find("libLLVM");
    input_ = std::make_unique<SdlInput>(*renderer_, stage(), *runtime_);
    SDL_AddEventWatch(noteExposure, nullptr);
    input_->onQuit([this] { finish(); });
    director_->frameRenderer([this](display::Stage& s) { drawFrame(s); });
    if (!options_.script.empty()) {
        script_ = std::make_unique<ScriptRunner>(*runtime_, loadScript(options_.script),
                                                 static_cast<ScriptActions&>(*this));
        script_->onFinished([this] {
            if (options_.frames < 0) finish();
        });
    }
}

Host::~Host() {
    SDL_DelEventWatch(noteExposure, nullptr);
    script_.reset();
    if (director_) director_->frameRenderer(nullptr);
    input_.reset();
}

int Host::run() {
    if (options_.frames == 0) finish();
    if (script_ && !done_) script_->start();
    while (!done_) {
        if (runtime_->isVirtual()) {
            input_->pump();
            // One frame's worth of virtual time, with the timers that fall in it.
            const std::int64_t frame = runtime_->frameCount();
            for (int ms = 0; ms < 1000 && !done_ && runtime_->frameCount() == frame; ++ms) runtime_->advance(1);
        } else {
            runtime_->run();
        }
    }
    return status_;
}

void Host::finish() {
    if (finishing_ || done_) return;
    finishing_ = true;
    if (!options_.screenshot.empty()) writeShot(options_.screenshot, display_->captureStage(stage()));
    done_ = true;
    runtime_->quit();
}

void Host::present() {
    const auto from = std::chrono::steady_clock::now();
    renderer_->present();
    presentNs_ += nanosSince(from);
}

void Host::drawFrame(display::Stage& s) {
    const std::uint64_t uploadedBefore = display_->stats().uploadedBytes;
    drawStage(s);
    // Pictures queued to be uploaded ahead of their first draw go up with what this frame's own
    // uploads left of a frame's budget, whether or not the frame drew anything.
    const std::uint64_t used = display_->stats().uploadedBytes - uploadedBefore;
    if (display_->uploadsQueued() && used < kUploadAheadBytes) display_->uploadQueued(kUploadAheadBytes - used);
}

void Host::drawStage(display::Stage& s) {
    ++framesDrawn_;
    const bool last = options_.frames >= 0 && framesDrawn_ >= options_.frames;
    if (last && !options_.screenshot.empty()) {
        // The last frame itself, read back before it is shown.
        Pixels px = display_->captureStage(s);
        renderer_->present();
        writeShot(options_.screenshot, std::move(px));
        options_.screenshot.clear();
    } else if (display_->damageTracking()) {
        if (gWindowExposed.exchange(false)) display_->invalidate();
        if (!display_->renderStage(s)) {
            // Nothing moved or changed: the last picture stands, and the rasteriser rests.
            ++framesSkipped_;
            if (last) finish();
            return;
        }
        present();
    } else if (display_->sameAsLastFrame(s) && !gWindowExposed.exchange(false)) {
        ++framesSkipped_;
        if (last) finish();
        return;
    } else {
        display_->renderStage(s);
        present();
    }
    // Frames drawn back to back (the virtual clock, or a machine too slow for the real one)
    // would queue work, and copies of every picture they change, faster than the rasteriser's
    // threads drain it: the next frame is built while this one is drawn, no further ahead.
    const auto waitFrom = std::chrono::steady_clock::now();
    renderer_->boundQueuedFrames(kFramesInFlight);
    waitedNs_ += nanosSince(waitFrom);
    if (framesDrawn_ - compilerCodeReleasedAt_ >= kCompilerCodeReleaseFrames) {
        compilerCode_.release();
        compilerCodeReleasedAt_ = framesDrawn_;
    }
    if (last) finish();
}

void Host::writeShot(const std::string& file, Pixels pixels) {
    try {
        savePng(std::move(pixels), file);
    } catch (const std::exception& e) {
        std::cerr << "zelvo: " << e.what() << "\n";
        status_ = 1;
    }
}

void Host::pointerDown(double x, double y) { stage().pointerDown(x, y, 0, true); }
void Host::pointerMove(double x, double y) { stage().pointerMove(x, y, 0, true); }
void Host::pointerUp(double x, double y) { stage().pointerUp(x, y, 0, true); }

void Host::key(int keyCode) {
    const auto code = static_cast<std::uint32_t>(keyCode);
    stage().keyDown(code);
    stage().keyUp(code);
}

void Host::text(const std::string& utf8) { stage().textInput(utf8); }

void Host::shot(const std::string& file) { writeShot(file, display_->captureStage(stage())); }

}  // namespace platform::render
