#include "platform/media/ImageDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <cstdint>
#include <mutex>
#include <new>
#include <string>

namespace platform::media {

namespace {
MediaError decodeError(const std::string& what) {
    return {MediaError::DECODE_ERROR, what + ": " + SDL_GetError()};
}
}  // namespace

Result<Bitmap> decodeImage(std::span<const std::uint8_t> bytes) {
    // SDL_image sets up its format libraries on first use; do it once, before any thread races.
    static std::once_flag initOnce;
    std::call_once(initOnce, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });

    if (bytes.empty()) return MediaError{MediaError::DECODE_ERROR, "no image data"};
    if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) return MediaError{MediaError::SIZE_LIMIT, "image data too large"};
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return decodeError("cannot read image data");
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return decodeError("cannot decode image");
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) return decodeError("cannot convert image");

    Bitmap bitmap;
    try {
        bitmap = Bitmap(argb->w, argb->h);
    } catch (const std::bad_alloc&) {
        SDL_FreeSurface(argb);
        return MediaError{MediaError::SIZE_LIMIT, "image too large for memory"};
    }
    int rc = 0;
    if (!bitmap.empty()) {
        rc = SDL_PremultiplyAlpha(argb->w, argb->h, SDL_PIXELFORMAT_ARGB8888, argb->pixels, argb->pitch,
                                  SDL_PIXELFORMAT_ARGB8888, bitmap.pixels.data(), argb->w * 4);
    }
    SDL_FreeSurface(argb);
    if (rc != 0) return decodeError("cannot premultiply image");
    return bitmap;
}

ImageDecoder::ImageDecoder(core::Runtime& runtime, int threads) : work_(runtime, threads) {}

void ImageDecoder::decode(std::vector<std::uint8_t> bytes, Done done) {
    work_.run([bytes = std::move(bytes), done = std::move(done)]() mutable -> WorkQueue::Completion {
        auto result = std::make_shared<Result<Bitmap>>(decodeImage(bytes));
        return [result, done = std::move(done)] { done(std::move(*result)); };
    });
}

}  // namespace platform::media
