#pragma once

#include <SDL.h>

namespace platform::render {

// How a quad's premultiplied colour is combined with what is already drawn.
enum class BlendMode { Normal, Add, Multiply, Screen, None };

// The SDL blend mode of `mode` for premultiplied sources; the same factors serve the screen and
// off-screen targets, so that what goes through a render texture keeps its colours.
SDL_BlendMode sdlBlendMode(BlendMode mode);

}  // namespace platform::render
