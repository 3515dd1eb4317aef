#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Rectangle.h"
#include "platform/display/Texture.h"

namespace platform::display {

// Named regions of one texture, read from the atlas XML:
//
//   <TextureAtlas imagePath="atlas.png">
//     <SubTexture name="a.png" x="0" y="0" width="10" height="10"
//                 frameX="-2" frameY="-1" frameWidth="14" frameHeight="12" rotated="false"/>
//   </TextureAtlas>
//
// Numbers are pixels of the image and become points by the texture's scale. A frame is taken when
// frameWidth and frameHeight are both above 0. Each name's texture is made once and shared.
class TextureAtlas {
public:
    // Throws std::invalid_argument when the XML cannot be read or has no TextureAtlas element, or
    // a SubTexture has no name; nothing is kept then.
    TextureAtlas(std::shared_ptr<Texture> texture, const std::string& xml);
    // An atlas without regions; add them with addRegion.
    explicit TextureAtlas(std::shared_ptr<Texture> texture);

    // The image the XML names ("" when none); throws like the constructor on bad XML.
    static std::string imagePathOf(const std::string& xml);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const std::string& imagePath() const { return imagePath_; }

    // The region's texture, or nullptr when the atlas has no such name.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every texture whose name starts with `prefix`, in ascending name order (byte order).
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    std::optional<Rectangle> getRegion(const std::string& name) const;
    std::optional<Rectangle> getFrame(const std::string& name) const;
    bool getRotation(const std::string& name) const;

    void addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame = std::nullopt,
                   bool rotated = false);
    void removeRegion(const std::string& name);
    int numRegions() const { return static_cast<int>(entries_.size()); }

    // Hands the atlas texture's pixels to `sink` a row at a time, top to bottom (premultiplied ARGB,
    // `width` of them); false when it cannot.
    using RowSink = std::function<void(int y, const std::uint32_t* row, int width)>;
    using AtlasRows = std::function<bool(const RowSink& sink)>;
    // Gives every region a picture of its own, cut from `atlasRows` when the first of them is
    // needed and kept compressed until each is drawn (the whole atlas is never held). For an atlas
    // whose pictures are shown a few at a time (one window's back, the win lines of a spin): the
    // GPU then holds the pictures drawn, not the whole atlas, at the price of a draw call per
    // picture. Call it before the first getTexture.
    void drawRegionsApart(AtlasRows atlasRows);

    // Runs `work` off the loop thread and then, on the loop thread, the function it returns (a
    // worker queue's `run`, as platform::media::ImageDecoder::run).
    using Completion = std::function<void()>;
    using Offload = std::function<void(std::function<Completion()> work)>;
    // For regions drawn apart: cuts every region known from the atlas's rows ahead of their first
    // draw, through `offload`, so that a region's first draw only inflates its own pixels. The
    // worker reads the rows (`atlasRows` must allow that: it reads only what nothing changes) and
    // touches nothing of the atlas; the regions join it on the loop thread, unless it was disposed
    // by then, and a region cut meanwhile (a draw that came first) stays as it is. `ready` runs on
    // the loop thread when that is over; at once, inside the call, when there is nothing to cut.
    void prepareRegions(const Offload& offload, std::function<void()> ready = {});

    // Disposes the atlas texture (its keeper's call: every image over it stops drawing).
    void dispose();

private:
    struct Entry {
        Rectangle region;
        std::optional<Rectangle> frame;
        bool rotated = false;
        std::shared_ptr<Texture> texture;
    };
    void parse(const std::string& xml);
    struct Apart;

    std::shared_ptr<Texture> texture_;
    std::shared_ptr<Apart> apart_;  // set when the regions are drawn apart
    std::string imagePath_;
    // Ordered by name, so prefix lookups come sorted; textures are made on first use.
    mutable std::map<std::string, Entry> entries_;
};

}  // namespace platform::display
