#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace platform::render {

// One texture of a Renderer. Pixels are premultiplied ARGB8888 (the byte layout of cairo's image
// surfaces), one 32-bit word a pixel in native byte order. A texture may outlive its renderer (a
// display texture keeps it in its native slot): SDL frees it with the renderer, and this object
// then only forgets it.
class GpuTexture {
public:
    enum class Access { Static, Target };

    // Throws std::runtime_error when SDL cannot make it.
    GpuTexture(SDL_Renderer* renderer, std::weak_ptr<void> rendererLife, int width, int height, Access access);
    ~GpuTexture();
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;

    // Uploads premultiplied pixels; `strideWords` counts 32-bit words per row (0: the width).
    void upload(const std::uint32_t* argb, int strideWords = 0);
    // Uploads pixels with straight alpha, premultiplying them on the way (SDL_PremultiplyAlpha).
    void uploadStraight(const std::uint32_t* argb, int strideWords = 0);
    // Replaces the pixels of a texture that earlier frames drew: they go into a second texture of
    // the same size, which then becomes this one's (`sdl()` changes). Writing into the texture the
    // frames still queued at the rasteriser read would wait for them; the spare was last drawn a
    // frame before, so it is free. A text that changes every frame thus costs no wait and no new
    // texture.
    void replace(const std::uint32_t* argb, int strideWords = 0);

    void smoothing(bool on);
    bool smoothing() const { return smoothing_; }

    SDL_Texture* sdl() const { return texture_; }
    SDL_Renderer* renderer() const { return renderer_; }
    // Whether the renderer that made it still exists.
    bool alive() const { return !life_.expired(); }
    int width() const { return width_; }
    int height() const { return height_; }
    bool isTarget() const { return access_ == Access::Target; }

private:
    SDL_Renderer* renderer_;
    std::weak_ptr<void> life_;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* spare_ = nullptr;
    int width_;
    int height_;
    Access access_;
    bool smoothing_ = true;
};

}  // namespace platform::render
