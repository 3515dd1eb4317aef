/*
 * Opens a window with an OpenGL or OpenGL ES 2 renderer and manages its targets, pixel reads and
 * frame pacing. Quads wait in the batcher, so clearing, switching targets, reading, presenting and
 * waiting flush it first; otherwise queued quads would land in the wrong target or come too late.
 * The last entry of the target stack is the one drawn to, and an empty stack means the window.
 * boundQueuedFrames() keeps a queue of GL fences to limit how far drawing runs ahead of the GPU.
 */
#include "platform/render/Renderer.h"

#include "platform/display/TextureLimits.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <stdexcept>

namespace platform::render {

namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER
constexpr int kRasteriserThreads = 4;
using GlFinish = void (*)();

// The fence calls of OpenGL 3.2 (ARB_sync), looked up once; null where the driver has none.
struct GlSync {
    using Fence = void* (*)(unsigned condition, unsigned flags);
    using ClientWait = unsigned (*)(void* sync, unsigned flags, std::uint64_t timeoutNs);
    using Delete = void (*)(void* sync);
    Fence fence = nullptr;
    ClientWait clientWait = nullptr;
    Delete remove = nullptr;
    static constexpr unsigned kGpuCommandsComplete = 0x9117;  // GL_SYNC_GPU_COMMANDS_COMPLETE
    static constexpr unsigned kFlushCommands = 0x1;           // GL_SYNC_FLUSH_COMMANDS_BIT
    static constexpr unsigned kWaitFailed = 0x911D;           // GL_WAIT_FAILED
    bool usable() const { return fence && clientWait && remove; }

    static const GlSync& get() {
        // The lookup runs on the first call, when startVideo() must already have loaded the OpenGL
        // library; later calls, also from other renderers, reuse the result.
        static const GlSync sync = [] {
            GlSync s;
            s.fence = reinterpret_cast<Fence>(SDL_GL_GetProcAddress("glFenceSync"));
            s.clientWait = reinterpret_cast<ClientWait>(SDL_GL_GetProcAddress("glClientWaitSync"));
            s.remove = reinterpret_cast<Delete>(SDL_GL_GetProcAddress("glDeleteSync"));
            return s;
        }();
        return sync;
    }
};

// The result is the index SDL_CreateRenderer expects, or -1 when this SDL build lacks the driver.
int findRenderDriver(const char* name) {
    const int n = SDL_GetNumRenderDrivers();
    for (int i = 0; i < n; ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == name) return i;
    }
    return -1;
}

// Each cast keeps the low 8 bits of the shifted word: 0x80402010 gives r 0x40, g 0x20, b 0x10, a
// 0x80.
SDL_Color colorOf(std::uint32_t argb) {
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                     static_cast<Uint8>(argb >> 24)};
}

// SDL's video and the OpenGL library start once and stay for the life of the process: unloading the
// GL driver when the last window closes and loading it again for the next costs a lot, and the
// driver's own allocations would then be reported as leaks of an unloaded library.
void startVideo(TargetKind target) {
    // Set only after every step succeeded, so a start that threw is tried again by the next
    // renderer. After a success the target of later calls is ignored.
    static bool started = false;
    if (started) return;
    // Mesa's CPU rasteriser starts a thread per core (up to 32), each with its own tile buffers;
    // the design stage is about 18 x 12 of its 64-pixel tiles, which a few threads share well.
    // A value set by the user stands.
    setenv("LP_NUM_THREADS", std::to_string(kRasteriserThreads).c_str(), 0);
    // SDL picks its video driver while the subsystem starts, so the hint has to come before
    // SDL_InitSubSystem; once video is running it would have no effect.
    if (target == TargetKind::Headless && !SDL_WasInit(SDL_INIT_VIDEO))
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    if (SDL_GL_LoadLibrary(nullptr) != 0)
        throw std::runtime_error(std::string("cannot load OpenGL: ") + SDL_GetError());
    started = true;
}

}  // namespace

// Undoes output = stage * scale + offset. Points in the margins give coordinates outside the
// stage, which are not clamped.
SDL_FPoint StageFit::toStage(double outX, double outY) const {
    return SDL_FPoint{static_cast<float>((outX - offsetX) / scale), static_cast<float>((outY - offsetY) / scale)};
}

StageFit fitStage(double stageWidth, double stageHeight, int outputWidth, int outputHeight) {
    StageFit fit;
    // An empty stage or output gives the default fit with scale 1, so toStage() does not divide by
    // zero.
    if (stageWidth <= 0 || stageHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return fit;
    // The tighter direction decides. A stage of 800 x 600 in 1920 x 1080 gives min(2.4, 1.8) =
    // 1.8, so it covers 1440 x 1080 at offset (240, 0).
    fit.scale = std::min(outputWidth / stageWidth, outputHeight / stageHeight);
    const double w = stageWidth * fit.scale;
    const double h = stageHeight * fit.scale;
    // Whole-pixel offsets keep an unscaled stage on the pixel grid.
    fit.offsetX = std::floor((outputWidth - w) / 2);
    fit.offsetY = std::floor((outputHeight - h) / 2);
    fit.viewport = SDL_Rect{static_cast<int>(fit.offsetX), static_cast<int>(fit.offsetY),
                            static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
    return fit;
}

Renderer::Renderer(const RendererOptions& options) : options_(options) {
    startVideo(options_.target);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options_.target == TargetKind::Headless) flags |= SDL_WINDOW_HIDDEN;
    if (options_.target == TargetKind::Window && options_.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options_.width, options_.height, flags);
    if (!window_) {
        std::string error = SDL_GetError();
        throw std::runtime_error("cannot open a window: " + error);
    }

    // An explicitly chosen driver gets SDL's command batching only when asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // In order of preference. A driver that is listed but fails to create a renderer falls through
    // to the next one.
    for (const char* name : {"opengl", "opengles2"}) {
        const int index = findRenderDriver(name);
        if (index < 0) continue;
        renderer_ = SDL_CreateRenderer(window_, index, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (renderer_) {
            driver_ = name;
            break;
        }
    }
    if (!renderer_) {
        // The message is copied before further SDL calls can replace it. The window is destroyed
        // by hand because a constructor that throws does not run the destructor.
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window_);
        throw std::runtime_error("no OpenGL renderer: " + error);
    }
    using GetString = const unsigned char* (*)(unsigned);
    // glGetString needs a current GL context, which creating the renderer has provided. Without a
    // result glRenderer_ stays empty.
    if (auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
        if (const unsigned char* s = getString(kGlRenderer)) glRenderer_ = reinterpret_cast<const char*>(s);
    }
    // The member was built with a null renderer because none existed yet; no quad may be added
    // before this assignment.
    batcher_ = QuadBatcher(renderer_);
    // Asked once: every picture made for a texture keeps within it.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        display::maxTextureSide(std::min(info.max_texture_width, info.max_texture_height));
}

Renderer::~Renderer() {
    // Fences are deleted while their GL context still exists. The life token expires before
    // SDL_DestroyRenderer, which frees the renderer's textures itself, so a GpuTexture that
    // outlives the renderer can tell that its SDL texture is gone.
    dropFences();
    life_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void Renderer::outputSize(int& width, int& height) const {
    // The fallback is the window size in screen units, which can be smaller than the drawable on a
    // high-DPI display.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
}

std::unique_ptr<GpuTexture> Renderer::createTexture(int width, int height, GpuTexture::Access access) {
    return std::make_unique<GpuTexture>(renderer_, life_, width, height, access);
}

void Renderer::clear(std::uint32_t argb) {
    // Quads added earlier belong under the clear; left pending, they would be drawn on top of it.
    batcher_.flush();
    const SDL_Color c = colorOf(argb);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void Renderer::fillRect(const SDL_Rect& rect, std::uint32_t argb) {
    const SDL_Color c = colorOf(argb);
    const float x0 = static_cast<float>(rect.x), y0 = static_cast<float>(rect.y);
    const float x1 = x0 + static_cast<float>(rect.w), y1 = y0 + static_cast<float>(rect.h);
    QuadVertices q{{{{x0, y0}, c, {0, 0}}, {{x1, y0}, c, {0, 0}}, {{x0, y1}, c, {0, 0}}, {{x1, y1}, c, {0, 0}}}};
    BatchState state;
    // No blending, so the colour replaces the pixels, alpha included. The state has no texture or
    // clip, so neighbouring fills share one run and the texture coordinates do not matter.
    state.blend = BlendMode::None;
    batcher_.add(state, q);
}

void Renderer::pushTarget(GpuTexture& target) {
    if (!target.isTarget()) throw std::logic_error("pushTarget needs a target texture");
    batcher_.flush();
    // The stack holds a bare pointer, so the texture has to stay alive until its popTarget().
    targets_.push_back(&target);
    applyTarget();
}

void Renderer::popTarget() {
    if (targets_.empty()) throw std::logic_error("popTarget without pushTarget");
    batcher_.flush();
    targets_.pop_back();
    applyTarget();
}

// Runs after each push and pop, so a pop returns to the enclosing target, or to the window when
// none is left.
void Renderer::applyTarget() {
    SDL_Texture* target = targets_.empty() ? nullptr : targets_.back()->sdl();
    if (SDL_SetRenderTarget(renderer_, target) != 0)
        throw std::runtime_error(std::string("cannot switch the render target: ") + SDL_GetError());
}

Pixels Renderer::readPixels(const SDL_Rect* rect) {
    batcher_.flush();
    SDL_Rect area;
    if (rect) {
        area = *rect;
    } else if (!targets_.empty()) {
        area = SDL_Rect{0, 0, targets_.back()->width(), targets_.back()->height()};
    } else {
        area.x = area.y = 0;
        outputSize(area.w, area.h);
    }
    Pixels out;
    // A negative width or height counts as 0 and gives an empty picture without asking the driver.
    out.width = std::max(0, area.w);
    out.height = std::max(0, area.h);
    out.argb.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    if (out.argb.empty()) return out;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Read a band of rows at a time: the driver's reading holds a copy of what it reads.
    constexpr int kBandRows = 64;
    for (int y = 0; y < out.height; y += kBandRows) {
        // The last band takes the rows left over: 150 rows are read as 64, 64 and 22.
        SDL_Rect band{area.x, area.y + y, area.w, std::min(kBandRows, out.height - y)};
        if (SDL_RenderReadPixels(renderer_, &band, SDL_PIXELFORMAT_ARGB8888, out.argb.data() + static_cast<std::size_t>(y) * out.width,
                                 out.width * 4) != 0)
            throw std::runtime_error(std::string("cannot read pixels: ") + SDL_GetError());
    }
    return out;
}

void Renderer::finish() {
    // The batcher hands its quads to SDL, SDL hands its commands to GL, and glFinish waits for GL.
    // Each step only covers what the one before has passed on.
    batcher_.flush();
    SDL_RenderFlush(renderer_);
    static const auto glFinish = reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish"));
    if (glFinish) glFinish();
}

void Renderer::boundQueuedFrames(std::size_t frames) {
    const GlSync& gl = GlSync::get();
    if (!gl.usable()) {
        finish();
        return;
    }
    batcher_.flush();
    SDL_RenderFlush(renderer_);
    // The fence comes after both flushes so that it covers this frame's commands. When none can be
    // made, this frame is not tracked.
    if (void* fence = gl.fence(GlSync::kGpuCommandsComplete, 0)) fences_.push_back(fence);
    // With `frames` 2, the third call holds three fences and waits for the first; with 0, each
    // call waits for its own frame.
    while (fences_.size() > frames) {
        void* oldest = fences_.front();
        fences_.pop_front();
        // The flush bit makes sure the fence itself is submitted, since a wait without a timeout
        // could otherwise last forever. If the wait fails, finish() waits for everything instead.
        if (gl.clientWait(oldest, GlSync::kFlushCommands, ~std::uint64_t{0}) == GlSync::kWaitFailed) finish();
        gl.remove(oldest);
    }
}

void Renderer::dropFences() {
    const GlSync& gl = GlSync::get();
    for (void* f : fences_)
        if (gl.remove) gl.remove(f);
    fences_.clear();
}

void Renderer::present() {
    batcher_.flush();
    SDL_RenderPresent(renderer_);
}

}  // namespace platform::render
