#pragma once

namespace platform::display {

// The longest side, in pixels, of a texture the GPU takes: the renderer tells it once made;
// MAX_TEXTURE_SIDE_DEFAULT until then. Pictures drawn for textures keep within it.
constexpr int MAX_TEXTURE_SIDE_DEFAULT = 8192;
int maxTextureSide();
// A value of 0 or less restores the default.
void maxTextureSide(int pixels);

}  // namespace platform::display
