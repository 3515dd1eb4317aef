#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/display/RenderSupport.h"
#include "platform/display/RenderTexture.h"
#include "platform/render/Damage.h"
#include "platform/render/Renderer.h"

namespace platform::display {
class DisplayObject;
class FragmentFilter;
class Stage;
class Texture;
}  // namespace platform::display

namespace platform::render {

// Draws display trees with a Renderer: the display package's walk hands over quads in target
// pixels, which become premultiplied vertices in the renderer's batcher. Display textures get
// their GPU texture lazily, kept in their native slot and uploaded again when their pixels change.
// Filtered objects are drawn through off-screen textures.
//
// With damage tracking on, a frame draws only what changed: the walk first gathers what the frame
// draws (the quads and filtered objects in order, each with what its pixels depend on and the
// pixels it may touch), the damage tracker compares that with the last frame's, and the regions
// that differ are drawn again, clipped to a few rectangles, into a canvas kept from frame to
// frame, which then becomes the output. A frame in which nothing changed draws nothing.
class DisplayRenderer : public display::RenderSupport {
public:
    explicit DisplayRenderer(Renderer& renderer);
    ~DisplayRenderer() override;

    Renderer& renderer() { return renderer_; }

    // Makes this renderer the one that draws into the display layer's render textures (until it
    // goes, or another takes over).
    void serveRenderTextures();
    // Draws `object` into a render texture as if its own matrix were `matrix`, with its alpha
    // times `alpha`; fills a render texture with a straight-alpha colour.
    void drawToTexture(display::Texture& target, display::DisplayObject& object, const display::Matrix& matrix,
                       double alpha);
    void clearTexture(display::Texture& target, std::uint32_t straightArgb);
    // A render texture's pixels (premultiplied ARGB); empty when it has none.
    Pixels readTexture(display::Texture& target);

    // Draws a frame of the stage into the window: the stage fitted with its proportions kept and
    // centred, black bands around it, its content clipped to its area. With damage tracking, only
    // what changed since the last frame is drawn (everything on the first frame, after a change of
    // the output's size, the stage's fit or colour, and after `invalidate`); returns false when
    // nothing changed, so nothing was drawn and the output need not be presented. Without
    // damage tracking it draws everything and returns true.
    bool renderStage(display::Stage& stage);
    // Damage tracking, off unless turned on.
    void damageTracking(bool on);
    bool damageTracking() const { return damageTracking_; }
    // The next frame draws the whole output: what was drawn before is lost (a lost context, a
    // window uncovered or restored).
    void invalidate();
    // Whether the stage would draw exactly what the last call found (the same quads of the same
    // pictures, filters and fit): a frame in which nothing moved or changed need not be drawn.
    // Walks the tree without drawing (pictures not on the GPU yet are uploaded).
    bool sameAsLastFrame(display::Stage& stage);
    // The last frame as the output shows it (opaque pixels of the whole output), read back without
    // drawing: from the canvas with damage tracking, else from the output.
    Pixels lastFrame();
    // Draws a frame of the stage and reads it back (opaque pixels of the whole output).
    Pixels captureStage(display::Stage& stage);
    // The same frame as a PNG file's bytes.
    std::vector<std::uint8_t> captureFrame(display::Stage& stage);
    // Where the stage lies in the output now.
    StageFit stageFit(const display::Stage& stage) const;

    // Draws `root` into the current target through `matrix` (object space -> target pixels).
    // `pixelScale` is the target's pixels per stage point, by which filter distances and blurs
    // are scaled.
    void renderTree(display::DisplayObject& root, const display::Matrix& matrix, double pixelScale = 1);
    // Ends the frame's drawing: flushes the batch and frees off-screen textures no longer used.
    void finishFrame();

    // The GPU texture of a display texture's root, uploaded when missing or out of date; nullptr
    // when the texture has no pixels to draw (disposed, or empty).
    GpuTexture* gpuTexture(display::Texture& texture);
    // The GPU target texture of a display texture without CPU pixels (a render texture's root),
    // made on first use, cleared to transparent.
    GpuTexture* gpuTarget(display::Texture& texture);

    void drawQuad(const display::DrawQuad& quad) override;
    void drawFiltered(display::DisplayObject& object, const display::RenderState& state) override;

    // Uploads ahead of the first draw. `uploadAhead` queues a texture whose first draw is near
    // (its root is uploaded; it is held weakly, so one freed meanwhile is passed over), and
    // `uploadQueued` uploads queued textures not yet on the GPU, oldest first, while fewer than
    // `budgetBytes` of pixels went up in the call (at least one when any waits and the budget is
    // not 0): the host calls
    // it at the end of every frame with what that frame's own uploads left of a frame's budget,
    // so a large picture shown at once is uploaded over the frames before it. A texture drawn
    // before its turn is uploaded by the draw, as any other, and then leaves the queue. Returns
    // the bytes uploaded.
    void uploadAhead(const std::shared_ptr<display::Texture>& texture);
    // Queues the pictures (images', nine-slice images') of `root`'s subtree that a frame would
    // draw once `root` shows: its visible, not fully transparent parts (the root's own
    // visibility and alpha aside), whether or not they are on the stage or covered. Those
    // already on the GPU are passed over at their turn.
    void uploadAheadOf(const display::DisplayObject& root, bool self = true);
    std::uint64_t uploadQueued(std::uint64_t budgetBytes);
    std::size_t uploadsQueued() const { return uploadQueue_.size(); }

    // With `on`, a texture's CPU pixels are dropped once uploaded (see Texture::releasePixels):
    // for the one renderer of a process, which keeps its GPU textures for its whole life.
    void releaseUploadedPixels(bool on) { releaseUploaded_ = on; }

    // Uploads since the counters were last reset (for the benchmarks and the memory report).
    struct Stats {
        std::uint64_t uploads = 0;
        std::uint64_t uploadedBytes = 0;
        // Output pixels drawn by renderStage (a whole frame counts all of the output), and the
        // rectangles they were drawn in.
        std::uint64_t pixelsDrawn = 0;
        std::uint64_t damageRects = 0;
        // Uploads whose pixels were not in memory and came from the texture's source there, on
        // the loop thread: pixels prepared ahead and taken, a region of an atlas drawn apart
        // inflated, or a decoding (a picture not prepared, or made again after its GPU texture
        // was lost).
        std::uint64_t madeAtUpload = 0;
        // Wall-clock time spent making pixels at uploads (inflating, decoding), handing pixels to
        // the GPU, and in renderStage as a whole (uploads included), in nanoseconds.
        std::uint64_t makeNs = 0;
        std::uint64_t uploadNs = 0;
        std::uint64_t renderNs = 0;
    };
    const Stats& stats() const { return stats_; }
    void resetStats() { stats_ = {}; }

private:
    class FrameRecorder;
    struct PoolEntry {
        std::unique_ptr<GpuTexture> texture;
        int unusedFrames = 0;
        bool inUse = false;
    };
    GpuTexture& takeTarget(int width, int height);
    GpuTexture& staticFrom(const Pixels& pixels);
    void releaseAll();
    // The whole stage into the current target, as renderStage does without damage tracking.
    void drawWholeStage(display::Stage& stage, const StageFit& fit);
    bool drawDamage(display::Stage& stage, const StageFit& fit);
    // Draws the recorded frame's items, those touching `area` only when one is given.
    void drawRecorded(const std::optional<SDL_Rect>& area);
    void drawImageQuad(GpuTexture& texture, double x, double y, double w, double h, double alpha,
                       BlendMode blend, const std::optional<SDL_Rect>& clip);

    Renderer& renderer_;
    double pixelScale_ = 1;
    std::multimap<std::pair<int, int>, PoolEntry> pool_;
    std::vector<std::unique_ptr<GpuTexture>> frameStatics_;
    std::shared_ptr<display::RenderTextureBackend> backend_;
    bool releaseUploaded_ = false;
    std::deque<std::weak_ptr<display::Texture>> uploadQueue_;
    std::uint64_t lastDigest_ = 0;
    bool haveDigest_ = false;
    Stats stats_;
    std::unique_ptr<FrameRecorder> recorder_;
    bool damageTracking_ = false;
    DamageTracker tracker_;
    std::vector<SDL_Rect> damage_;
    // While damage is drawn: the rectangle every quad drawn onto the canvas is clipped to.
    std::optional<SDL_Rect> damageClip_;
    // The canvas the stage is drawn into with damage tracking, and what it shows.
    std::unique_ptr<GpuTexture> canvas_;
    bool canvasValid_ = false;
    StageFit canvasFit_;
    std::uint32_t canvasColor_ = 0;
};

// The pixel rectangle whose pixel centres lie inside `clip` (target pixels); empty when none do.
SDL_Rect clipToPixels(const display::Rectangle& clip);

}  // namespace platform::render
