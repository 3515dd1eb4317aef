#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <deque>
#include <string>
#include <vector>

#include "platform/render/GpuTexture.h"
#include "platform/render/Pixels.h"
#include "platform/render/QuadBatcher.h"

namespace platform::render {

enum class TargetKind {
    Window,    // a real SDL window
    Headless,  // SDL's off-screen video driver: OpenGL on Mesa's CPU rasteriser, no display server
};

struct RendererOptions {
    TargetKind target = TargetKind::Headless;
    int width = 1100;
    int height = 724;
    std::string title = "Zelvo";
    bool resizable = true;
};

// Where the design stage lands in the output: scaled with its proportions kept and centred.
struct StageFit {
    double scale = 1;
    double offsetX = 0;
    double offsetY = 0;
    SDL_Rect viewport{0, 0, 0, 0};  // the stage's pixels in the output

    // Output pixel -> stage coordinates, and back.
    SDL_FPoint toStage(double outX, double outY) const;
};
StageFit fitStage(double stageWidth, double stageHeight, int outputWidth, int outputHeight);

// The SDL window and OpenGL renderer (desktop GL, else GL ES 2; never SDL's software renderer).
// Owns the quad batcher that every draw goes through and a stack of render targets.
class Renderer {
public:
    explicit Renderer(const RendererOptions& options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* sdl() const { return renderer_; }
    TargetKind targetKind() const { return options_.target; }
    // "opengl" or "opengles2".
    const std::string& driverName() const { return driver_; }
    // The OpenGL renderer string, such as "llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& glRenderer() const { return glRenderer_; }

    // Size of the window's drawable in pixels.
    void outputSize(int& width, int& height) const;

    QuadBatcher& batcher() { return batcher_; }

    std::unique_ptr<GpuTexture> createTexture(int width, int height,
                                              GpuTexture::Access access = GpuTexture::Access::Static);

    // Fills the current target (or, with a clip, that part of it) with one colour, 0xAARRGGBB
    // premultiplied, replacing what is there.
    void clear(std::uint32_t argb);
    void fillRect(const SDL_Rect& rect, std::uint32_t argb);

    // Draws into `target` until the matching popTarget; targets nest.
    void pushTarget(GpuTexture& target);
    void popTarget();
    bool drawingToTarget() const { return !targets_.empty(); }

    // Reads the current target's pixels (premultiplied ARGB) after drawing what is queued.
    // `rect` defaults to the whole target.
    Pixels readPixels(const SDL_Rect* rect = nullptr);

    // Shows the frame in the window.
    void present();
    // Draws everything queued and waits until the GPU has finished it (for measuring).
    void finish();
    // Bounds the frames queued at the GPU: marks the end of this frame and, while more than
    // `frames` are not finished, waits for the oldest. (Mesa's CPU rasteriser keeps a frame's
    // commands, and a copy of every texture the frame changes, until its threads have drawn it.)
    // Without fences in the driver it waits for everything.
    void boundQueuedFrames(std::size_t frames);

private:
    void applyTarget();
    void dropFences();

    RendererOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string driver_;
    std::string glRenderer_;
    QuadBatcher batcher_{nullptr};
    std::vector<GpuTexture*> targets_;
    std::deque<void*> fences_;  // GLsync of the frames not known to be finished, oldest first
    // Expires when the renderer goes: textures made by it stop touching SDL then.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace platform::render
