#include "platform/render/Pixels.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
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

}  // namespace

std::vector<std::uint8_t> encodePng(const Pixels& pixels) {
    if (pixels.width <= 0 || pixels.height <= 0) throw std::runtime_error("cannot encode an empty picture");
    SurfacePtr surface = straightSurface(pixels);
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

void savePng(const Pixels& pixels, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encodePng(pixels);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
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
