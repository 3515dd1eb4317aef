#pragma once

#include <SDL.h>

namespace platform::render {

// How a quad's premultiplied colour is combined with what is already drawn.
enum class BlendMode {
    Normal,    // one, one minus source alpha
    Add,       // one, one
    Multiply,  // destination colour, one minus source alpha
    Screen,    // one, one minus source colour
    None,      // one, zero: replaces what is there
    Erase,     // zero, one minus source alpha: cuts the source's shape out
    // For filters: keeps the colour already in the target where the source covers it, scaled by
    // the source's alpha, with the source's alpha (a one-colour copy of the source's shape).
    Silhouette,
};

// The SDL blend mode of `mode` for premultiplied sources; the same factors serve the screen and
// off-screen targets, so that what goes through a render texture keeps its colours.
SDL_BlendMode sdlBlendMode(BlendMode mode);

}  // namespace platform::render
