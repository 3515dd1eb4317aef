#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Texture.h"

namespace platform::display {

class DisplayObject;
class RenderTexture;

// What draws into render textures: the renderer installs one. Drawing happens at the call,
// into the render texture's GPU target (kept in its native slot).
class RenderTextureBackend {
public:
    virtual ~RenderTextureBackend() = default;
    // Draws `object` and its children as if its own matrix were `matrix`, its alpha times `alpha`.
    virtual void draw(RenderTexture& target, DisplayObject& object, const Matrix& matrix, double alpha) = 0;
    // Fills the whole texture with `argb` (straight alpha).
    virtual void clear(RenderTexture& target, std::uint32_t argb) = 0;
    // The texture's pixels read back (premultiplied ARGB, rows top to bottom).
    virtual std::vector<std::uint32_t> readPixels(RenderTexture& target) {
        (void)target;
        return {};
    }
};

// A texture whose pixels are drawn from display objects, shown by images like any texture. The
// pixels live on the GPU only, so drawing needs the renderer's backend; without one (headless
// unit tests) draw and clear do nothing but count.
class RenderTexture : public Texture {
public:
    // `persistent` false clears the texture before each draw (or bundle of draws).
    static std::shared_ptr<RenderTexture> create(double width, double height, bool persistent = true,
                                                 double scale = 1.0);

    // Draws `object` with its own transformation (or `matrix`) and alpha times `alpha`.
    void draw(DisplayObject& object, std::optional<Matrix> matrix = std::nullopt, double alpha = 1.0);
    // Runs `drawing` (which calls draw) as one bundle: a non-persistent texture clears once.
    void drawBundled(const std::function<void()>& drawing);
    void clear(std::uint32_t argb = 0);
    // What has been drawn, read back from the GPU: pixelWidth() * pixelHeight() premultiplied
    // ARGB pixels; empty without a backend.
    std::vector<std::uint32_t> readPixels();
    bool persistent() const { return persistent_; }
    // Draws and clears asked for so far.
    int drawCount() const { return drawCount_; }

    static void backend(std::shared_ptr<RenderTextureBackend> backend);
    static const std::shared_ptr<RenderTextureBackend>& backend();

private:
    RenderTexture() = default;
    bool persistent_ = true;
    bool bundling_ = false;
    int drawCount_ = 0;
};

}  // namespace platform::display
