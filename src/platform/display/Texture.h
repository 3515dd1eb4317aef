#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform::display {

// A picture that images draw. Textures are shared (std::shared_ptr): an image holds its texture,
// so a texture is freed only when nothing draws it any more and its keeper let it go.
//
// A root texture holds CPU-side pixels: premultiplied ARGB, one std::uint32_t per pixel
// (0xAARRGGBB, the byte layout of SDL's ARGB8888 and cairo's ARGB32), rows top to bottom. A
// render texture's root has no CPU pixels: the renderer draws them.
//
// A sub-texture is a region of a parent (an atlas frame): `region` in the parent's points, an
// optional `frame` (the untrimmed picture: frame.x and frame.y are minus the offset of the
// trimmed pixels inside it, frame.width and frame.height the full size) and `rotated` (the
// region is stored turned a quarter clockwise in the parent, as atlas packers do).
//
// Sizes are in points; `scale` is pixels per point of the root (2 for a double-resolution file).
//
// The GPU side: every root has a native slot the renderer fills lazily. `version()` grows when
// the pixels change; the renderer uploads when its handle is missing or older than the version.
// The handle is opaque here (std::shared_ptr<void> with the renderer's own deleter).
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // A root texture over premultiplied ARGB pixels (width * height of them).
    static std::shared_ptr<Texture> fromPixels(int width, int height, std::vector<std::uint32_t> pixels,
                                               double scale = 1.0);
    // A root texture whose pixels are made only when first needed (its first upload or read) by
    // `makePixels`, which must give width * height premultiplied ARGB values (anything else leaves
    // the texture without pixels). Once uploaded they go like any other's; a later read makes
    // them again. For pictures kept in their file's form until drawn (an atlas that a screen
    // may never show holds megabytes decoded).
    using PixelSource = std::function<std::vector<std::uint32_t>()>;
    static std::shared_ptr<Texture> fromSource(int width, int height, PixelSource makePixels, double scale = 1.0);
    // A root texture of one colour (0xAARRGGBB, straight alpha; premultiplied here).
    static std::shared_ptr<Texture> fromColor(int width, int height, std::uint32_t argb, double scale = 1.0);
    // A root texture without CPU pixels, of `width` x `height` points (pixels to come by setPixels).
    static std::shared_ptr<Texture> empty(double width, double height, double scale = 1.0);
    // A region of `parent`.
    static std::shared_ptr<Texture> fromTexture(std::shared_ptr<Texture> parent, const Rectangle& region,
                                                std::optional<Rectangle> frame = std::nullopt, bool rotated = false);

    // Converts straight ARGB to premultiplied ARGB in place.
    static void premultiply(std::vector<std::uint32_t>& argb);
    static std::uint32_t premultiply(std::uint32_t argb);

    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The picture's size in points: the frame's size when trimmed.
    double width() const;
    double height() const;
    // The size of the pixels in points (the trimmed part; swapped back when rotated).
    double contentWidth() const { return rotated_ ? region_.height : region_.width; }
    double contentHeight() const { return rotated_ ? region_.width : region_.height; }
    // Where the pixels lie inside the frame: (0, 0, width, height) when not trimmed.
    Rectangle contentRect() const;
    double nativeWidth() const { return contentWidth() * scale(); }
    double nativeHeight() const { return contentHeight() * scale(); }
    double scale() const;
    const std::optional<Rectangle>& frame() const { return frame_; }
    const Rectangle& region() const { return region_; }
    bool rotated() const { return rotated_; }

    const std::shared_ptr<Texture>& parent() const { return parent_; }
    bool isRoot() const { return !parent_; }
    Texture& root();
    const Texture& root() const;

    // Maps (u, v) over this texture's pixels (0..1 each) to the root's (0..1 each).
    Point rootTexCoords(double u, double v) const;

    // --- root data (on a sub-texture these answer for its root) ---
    int pixelWidth() const;
    int pixelHeight() const;
    // Whether there are pixels to draw: in memory, or to be made by the texture's source.
    bool hasPixels() const;
    // The pixels; a texture with a source makes them here when they are not in memory.
    const std::vector<std::uint32_t>& pixels() const;
    // Whether the pixels are in memory now (a source's not made yet, or released, are not).
    bool pixelsInMemory() const;
    // Replaces the pixels (premultiplied ARGB) and bumps the version.
    void setPixels(int width, int height, std::vector<std::uint32_t> pixels);
    // After changing pixels in place through `mutablePixels`, call `pixelsChanged`.
    std::vector<std::uint32_t>& mutablePixels();
    void pixelsChanged();
    std::uint64_t version() const;
    // A number no other root texture of the process ever has (unlike its address, which a later
    // texture may reuse): with `version`, it names the pixels drawn.
    std::uint64_t serial() const;
    // A render target: its pixels exist only on the GPU, drawn by the renderer (no upload).
    bool isRenderTarget() const;
    // Drops the CPU copy of the pixels once the GPU has them (size and version stay): a renderer
    // that owns the only GPU for the life of the process calls it after an upload. Textures
    // whose pixels are read back keep them (`keepPixels(true)`); so does one without an upload.
    void releasePixels();
    bool keepPixels() const;
    void keepPixels(bool keep);
    // Whether the pixels now live on the GPU only.
    bool pixelsReleased() const;

    // The renderer's GPU texture and the version it was made from.
    const std::shared_ptr<void>& nativeHandle() const;
    std::uint64_t nativeVersion() const;
    void nativeHandle(std::shared_ptr<void> handle, std::uint64_t version);

    // A root drops its CPU pixels and native handle; images over it (or over its regions) then
    // draw nothing. A sub-texture only marks itself: its root belongs to the atlas's keeper.
    // Memory stays valid while anything holds the texture.
    void dispose();
    bool disposed() const { return disposed_; }

protected:
    Texture() = default;

private:
    struct RootData {
        int width = 0;
        int height = 0;
        double scale = 1.0;
        std::vector<std::uint32_t> pixels;
        PixelSource source;  // makes the pixels when they are needed and not in memory
        std::uint64_t version = 1;
        std::uint64_t serial = 0;
        std::shared_ptr<void> native;
        std::uint64_t nativeVersion = 0;
        bool renderTarget = false;
        bool keepPixels = false;
        bool released = false;
    };
    friend class RenderTexture;
    static void initRoot(Texture& t, double widthPoints, double heightPoints, double scale);
    // A root of `width` x `height` pixels without pixels yet.
    static std::shared_ptr<Texture> sizedRoot(int width, int height, double scale);
    void renderTarget(bool on) { data_->renderTarget = on; }
    // Makes the pixels from the source when they are not in memory.
    void makePixels() const;

    std::shared_ptr<Texture> parent_;
    Rectangle region_;
    std::optional<Rectangle> frame_;
    bool rotated_ = false;
    bool disposed_ = false;
    std::unique_ptr<RootData> data_;  // roots only
};

}  // namespace platform::display
