#include "platform/render/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace platform::render {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A write-only SDL_RWops that appends to a byte vector, so that SDL_image encodes into memory.
struct VectorSink {
    std::vector<std::uint8_t>* bytes;
    Sint64 position = 0;
};

size_t sinkWrite(SDL_RWops* ctx, const void* data, size_t size, size_t count) {
    auto* sink = static_cast<VectorSink*>(ctx->hidden.unknown.data1);
    const std::size_t n = size * count;
    const auto end = static_cast<std::size_t>(sink->position) + n;
    if (sink->bytes->size() < end) sink->bytes->resize(end);
    std::memcpy(sink->bytes->data() + sink->position, data, n);
    sink->position = static_cast<Sint64>(end);
    return count;
}

Sint64 sinkSeek(SDL_RWops* ctx, Sint64 offset, int whence) {
    auto* sink = static_cast<VectorSink*>(ctx->hidden.unknown.data1);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? sink->position
                                                                     : static_cast<Sint64>(sink->bytes->size());
    if (base + offset < 0) return -1;
    sink->position = base + offset;
    return sink->position;
}

Sint64 sinkSize(SDL_RWops* ctx) {
    return static_cast<Sint64>(static_cast<VectorSink*>(ctx->hidden.unknown.data1)->bytes->size());
}

size_t sinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

int sinkClose(SDL_RWops* ctx) {
    SDL_FreeRW(ctx);
    return 0;
}

// Straight-alpha RGBA bytes of premultiplied ARGB pixels, as a surface SDL_image can save.
SurfacePtr straightSurface(const Pixels& pixels) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    for (int y = 0; y < pixels.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < pixels.width; ++x) {
            const std::uint32_t p = pixels.at(x, y);
            const std::uint32_t a = p >> 24;
            if (a == 0 || a == 255) {
                row[x] = a == 0 ? 0 : p;
                continue;
            }
            auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            row[x] = (a << 24) | (un((p >> 16) & 0xFF) << 16) | (un((p >> 8) & 0xFF) << 8) | un(p & 0xFF);
        }
    }
    return surface;
}

// The surface SDL_image saves for `pixels`: the pixels themselves when they are all opaque
// (premultiplied and straight alpha are then the same; a stage's picture is), else a straight copy.
SurfacePtr pngSurface(const Pixels& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) throw std::runtime_error("cannot encode an empty picture");
    for (std::uint32_t p : pixels.argb)
        if (p >> 24 != 0xFF) return straightSurface(pixels);
    // SDL_image only reads the pixels it is given to save.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels.argb.data()), pixels.width,
                                                          pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    return surface;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Pixels& pixels) {
    SurfacePtr surface = pngSurface(pixels);
    std::vector<std::uint8_t> bytes;
    VectorSink sink{&bytes};
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) throw std::runtime_error("out of memory");
    rw->size = sinkSize;
    rw->seek = sinkSeek;
    rw->read = sinkRead;
    rw->write = sinkWrite;
    rw->close = sinkClose;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    if (IMG_SavePNG_RW(surface.get(), rw, 1) != 0)
        throw std::runtime_error(std::string("cannot encode PNG: ") + IMG_GetError());
    return bytes;
}

namespace {
// Encoded straight into the file: no copy of the encoded picture is held.
void writePng(SDL_Surface* surface, const std::string& path) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
    if (IMG_SavePNG_RW(surface, file, 1) != 0) throw std::runtime_error("cannot write " + path + ": " + IMG_GetError());
}
}  // namespace

void savePng(const Pixels& pixels, const std::string& path) { writePng(pngSurface(pixels).get(), path); }

void savePng(Pixels&& pixels, const std::string& path) {
    bool opaque = pixels.width > 0 && pixels.height > 0;
    for (std::uint32_t p : pixels.argb) opaque = opaque && p >> 24 == 0xFF;
    if (!opaque) return savePng(static_cast<const Pixels&>(pixels), path);
    // In the byte order the encoder writes (R, G, B, A), in place: the encoder then takes the
    // pixels as they are, where it would otherwise convert a copy of them.
    for (std::uint32_t& p : pixels.argb) p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.argb.data(), pixels.width, pixels.height, 32, pixels.width * 4,
                                                          SDL_PIXELFORMAT_ABGR8888));
    if (!surface) throw std::runtime_error(std::string("cannot make a surface: ") + SDL_GetError());
    writePng(surface.get(), path);
}

Pixels loadImage(const std::string& path) {
    SurfacePtr loaded(IMG_Load(path.c_str()));
    if (!loaded) throw std::runtime_error("cannot read " + path + ": " + IMG_GetError());
    SurfacePtr argb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!argb) throw std::runtime_error(std::string("cannot convert ") + path + ": " + SDL_GetError());
    Pixels out;
    out.width = argb->w;
    out.height = argb->h;
    out.argb.resize(static_cast<std::size_t>(out.width) * out.height);
    SDL_PremultiplyAlpha(out.width, out.height, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                         SDL_PIXELFORMAT_ARGB8888, out.argb.data(), out.width * 4);
    return out;
}

}  // namespace platform::render
