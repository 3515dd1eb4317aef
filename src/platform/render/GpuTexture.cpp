/*
 * Wraps one SDL texture of fixed size in ARGB8888, either static or a render target, and puts
 * pixels into it. Every pixel path ends in `upload`, which passes the values on unchanged;
 * `uploadStraight` premultiplies into a temporary buffer first. `replace` alternates a static
 * texture between two SDL textures, the second made on first use. SDL failures throw, except that
 * a missing second texture falls back to overwriting the first.
 */
#include "platform/render/GpuTexture.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/BlendMode.h"

namespace platform::render {

// Sizes below 1 are raised to 1, so 0 x 5 becomes 1 x 5, and uploads then read that clamped size
// from the caller's pixels.
GpuTexture::GpuTexture(SDL_Renderer* renderer, std::weak_ptr<void> rendererLife, int width, int height,
                       Access access)
    : renderer_(renderer), life_(std::move(rendererLife)), width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height), access_(access) {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                 access == Access::Target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                 width_, height_);
    if (!texture_) throw std::runtime_error(std::string("cannot create a texture: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture_, sdlBlendMode(BlendMode::Normal));
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
}

GpuTexture::~GpuTexture() {
    // SDL destroys a renderer's textures along with it, so destroying them again afterwards would
    // touch freed memory.
    if (!alive()) return;
    if (texture_) SDL_DestroyTexture(texture_);
    if (spare_) SDL_DestroyTexture(spare_);
}

void GpuTexture::replace(const std::uint32_t* argb, int strideWords) {
    if (access_ != Access::Static) {
        upload(argb, strideWords);
        return;
    }
    if (!spare_) {
        spare_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width_, height_);
        if (!spare_) {
            upload(argb, strideWords);
            return;
        }
        SDL_SetTextureBlendMode(spare_, sdlBlendMode(BlendMode::Normal));
    }
    // The previous picture stays intact in the other texture until the next call, and the current
    // SDL handle changes.
    std::swap(texture_, spare_);
    // `smoothing` sets the mode on the current texture only, so the one swapped in may still have
    // an older mode.
    SDL_SetTextureScaleMode(texture_, smoothing_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    upload(argb, strideWords);
}

void GpuTexture::upload(const std::uint32_t* argb, int strideWords) {
    // The stride counts pixels, not bytes; zero or less means tightly packed rows, so a width of
    // 300 gives a pitch of 1200 bytes.
    if (strideWords <= 0) strideWords = width_;
    if (SDL_UpdateTexture(texture_, nullptr, argb, strideWords * 4) != 0)
        throw std::runtime_error(std::string("cannot upload a texture: ") + SDL_GetError());
}

void GpuTexture::uploadStraight(const std::uint32_t* argb, int strideWords) {
    if (strideWords <= 0) strideWords = width_;
    std::vector<std::uint32_t> premultiplied(static_cast<std::size_t>(width_) * height_);
    if (SDL_PremultiplyAlpha(width_, height_, SDL_PIXELFORMAT_ARGB8888, argb, strideWords * 4,
                             SDL_PIXELFORMAT_ARGB8888, premultiplied.data(), width_ * 4) != 0)
        throw std::runtime_error(std::string("cannot premultiply a texture: ") + SDL_GetError());
    // The buffer has no row padding, whatever the source's stride was.
    upload(premultiplied.data(), width_);
}

void GpuTexture::smoothing(bool on) {
    if (on == smoothing_) return;
    smoothing_ = on;
    SDL_SetTextureScaleMode(texture_, on ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

}  // namespace platform::render
