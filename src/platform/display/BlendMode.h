#pragma once

namespace platform::display {

// How an object's pixels combine with what lies below (premultiplied alpha throughout).
// `Auto` takes the parent's mode; the stage starts from `Normal`.
enum class BlendMode {
    Auto,
    None,      // replaces the target: one, zero
    Normal,    // one, one minus source alpha
    Add,       // one, one
    Multiply,  // destination colour, one minus source alpha
    Screen,    // one, one minus source colour
    Erase,     // zero, one minus source alpha
};

// How a texture is sampled when drawn larger or smaller than its pixels.
enum class TextureSmoothing { None, Bilinear, Trilinear };

}  // namespace platform::display
