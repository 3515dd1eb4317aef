/*
 * Turns a BlendMode into the SDL custom blend mode that draws it, for sources whose colour is
 * already multiplied by alpha; each call composes the mode afresh and keeps no state.
 */
#include "platform/render/BlendMode.h"

namespace platform::render {

namespace {
SDL_BlendMode compose(SDL_BlendFactor src, SDL_BlendFactor dst) {
    return SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst, SDL_BLENDOPERATION_ADD);
}
}  // namespace

SDL_BlendMode sdlBlendMode(BlendMode mode) {
    switch (mode) {
        case BlendMode::Normal:
            return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Add:
            return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE);
        case BlendMode::Multiply:
            return compose(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Screen:
            return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR);
        case BlendMode::None:
            return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO);
        case BlendMode::Erase:
            return compose(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
        case BlendMode::Silhouette:
            // Colour and alpha need different factors here, so compose does not fit: a target
            // colour of 200 under source alpha 0.5 becomes 100, and the alpha becomes 0.5.
            return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                              SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD);
    }
    // Reached by a value outside the enum, which draws as Normal.
    return compose(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

}  // namespace platform::render
