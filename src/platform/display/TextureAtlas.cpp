/*
 * Turns an atlas description into named regions and hands out a texture for each, created on first
 * request and then cached in its entry. Normally these are regions of the one atlas texture. After
 * drawRegionsApart each gets a small root of its own, whose source inflates that region from a
 * shared Apart store, filled by reading the atlas rows. The regions must be known before
 * drawRegionsApart to be part of the common reading; prepareRegions can then do that reading ahead
 * through an offloaded job. Disposing cuts off both the textures and the store.
 */
#include "platform/display/TextureAtlas.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <tuple>

namespace platform::display {

namespace {
// The returned node is only a handle into doc, which is why the caller supplies the document and
// must keep it alive while using the node.
pugi::xml_node atlasNode(pugi::xml_document& doc, const std::string& xml) {
    pugi::xml_parse_result ok = doc.load_buffer(xml.data(), xml.size());
    if (!ok) throw std::invalid_argument(std::string("invalid atlas XML: ") + ok.description());
    pugi::xml_node atlas = doc.child("TextureAtlas");
    if (!atlas) throw std::invalid_argument("invalid atlas XML: no TextureAtlas element");
    return atlas;
}
}  // namespace

// The pixels of an atlas drawn region by region. When the first region is needed, the atlas's rows
// are read once, and every region then known is deflated from them as they pass (atlas pictures
// are mostly flat colour and transparency); neither the atlas nor a region is held whole. A
// region is inflated when its texture is uploaded, and its pixels leave the CPU with the upload
// like any other texture's.
struct TextureAtlas::Apart {
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
        // Orders the keys of the packed map; two rectangles count as the same region when neither
        // is less than the other.
        bool operator<(const PixelRect& o) const {
            return std::tie(x, y, width, height) < std::tie(o.x, o.y, o.width, o.height);
        }
    };

    AtlasRows atlasRows;
    int atlasWidth = 0, atlasHeight = 0;
    std::vector<PixelRect> wanted;  // the regions cut out at the reading
    using Packed = std::map<PixelRect, std::vector<std::uint8_t>>;
    // Entries stay after being inflated, so pixels that were released can be made again without
    // another reading of the atlas.
    Packed packed;

    // Returns an empty vector when the region cannot be cut or inflated. Texture::makePixels then
    // rejects the count and keeps its source, so a later read tries again, including the reading
    // of the rows if the region is still not packed.
    std::vector<std::uint32_t> pixels(const PixelRect& r) {
        auto it = packed.find(r);
        if (it == packed.end()) {
            cutOut(r);
            it = packed.find(r);
            if (it == packed.end()) return {};
        }
        std::vector<std::uint32_t> out(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
        // In and out value: uncompress takes the room available and leaves the bytes written, so a
        // stream that is too short is caught by the comparison below.
        uLongf size = static_cast<uLongf>(out.size() * 4);
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, it->second.data(), static_cast<uLong>(it->second.size())) != Z_OK ||
            size != out.size() * 4)
            return {};
        return out;
    }

    // One region's deflate stream while the rows pass.
    struct Deflating {
        PixelRect rect;
        z_stream z{};
        std::vector<std::uint8_t> out;
        bool ok = false;

        // The window setting of 15 writes the zlib wrapper that uncompress expects; a raw or gzip
        // stream would not inflate there.
        explicit Deflating(const PixelRect& r) : rect(r) {
            // A small hash table: some 150 KB a stream, with every region of an atlas under way.
            ok = deflateInit2(&z, 1, Z_DEFLATED, 15, 5, Z_DEFAULT_STRATEGY) == Z_OK;
        }
        ~Deflating() {
            if (ok) deflateEnd(&z);
        }
        // zlib's internal state points back at its z_stream, so the object must not change
        // address; cut therefore holds these through unique_ptr, and its vector can grow freely.
        Deflating(const Deflating&) = delete;
        Deflating& operator=(const Deflating&) = delete;

        // Appends compressed bytes to out in steps of 16384 and trims each step to what was
        // written: if 16284 bytes remain free, out grows by 100. It returns once zlib has taken
        // all the input, so the caller may reuse the row buffer.
        void feed(const void* data, std::size_t bytes, int flush) {
            z.next_in = static_cast<Bytef*>(const_cast<void*>(data));
            z.avail_in = static_cast<uInt>(bytes);
            int rc = Z_OK;
            do {
                const std::size_t used = out.size();
                out.resize(used + 16384);
                // Set again on each pass, since the resize may have moved the buffer.
                z.next_out = out.data() + used;
                z.avail_out = 16384;
                rc = deflate(&z, flush);
                out.resize(used + (16384 - z.avail_out));
                if (rc == Z_STREAM_ERROR) ok = false;
            } while (ok && (z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END)));
        }
    };

    // Reads the atlas's rows and keeps every wanted region (and `also`) deflated.
    void cutOut(const PixelRect& also) {
        std::vector<PixelRect> rects;
        for (const PixelRect& r : wanted)
            if (!packed.count(r)) rects.push_back(r);
        // This may repeat a region already taken from wanted; cut drops duplicates. It matters for
        // regions added after drawRegionsApart, which are not in wanted.
        if (!packed.count(also)) rects.push_back(also);
        for (auto& [r, bytes] : cut(atlasRows, atlasWidth, atlasHeight, rects)) packed.emplace(r, std::move(bytes));
    }

    // The regions `rects` of the atlas read by `atlasRows`, each deflated; none when the rows do
    // not match the atlas's size. Touches nothing else, so it may run on any thread.
    static Packed cut(const AtlasRows& atlasRows, int atlasWidth, int atlasHeight, const std::vector<PixelRect>& rects) {
        Packed packed;
        std::vector<std::unique_ptr<Deflating>> cutting;
        // Several names can share the same pixels, and a second stream would only cost memory for
        // an equal result.
        for (const PixelRect& r : rects)
            if (std::none_of(cutting.begin(), cutting.end(), [&](const auto& d) { return !(d->rect < r) && !(r < d->rect); }))
                cutting.push_back(std::make_unique<Deflating>(r));
        int rows = 0;
        bool sameSize = true;
        const bool read = atlasRows && atlasRows([&](int y, const std::uint32_t* row, int width) {
            // Rows must arrive in order from 0, each at the full atlas width. One mismatch sticks:
            // with rows 0, 1, 3 the count is 2 when y is 3, and nothing more is fed.
            sameSize = sameSize && width == atlasWidth && y == rows;
            ++rows;
            // Has to come before the feeding: the rectangles are clamped to the atlas size, so a
            // narrower row would be read past its end.
            if (!sameSize) return;
            for (auto& d : cutting)
                if (y >= d->rect.y && y < d->rect.y + d->rect.height)
                    d->feed(row + d->rect.x, static_cast<std::size_t>(d->rect.width) * 4, Z_NO_FLUSH);
        });
        // All or nothing: a reading that stopped early would leave regions with missing rows, so
        // not even the finished ones are kept.
        if (!read || !sameSize || rows != atlasHeight) return packed;
        for (auto& d : cutting) {
            // Writes out what zlib still holds back; without it the stream has no end and would
            // not inflate.
            d->feed(nullptr, 0, Z_FINISH);
            if (!d->ok) continue;
            d->out.shrink_to_fit();
            packed[d->rect] = std::move(d->out);
        }
        return packed;
    }

    // The region's pixels in the atlas, inside the atlas's bounds.
    PixelRect pixelRect(const Rectangle& region, double scale) const {
        const int x = std::clamp(static_cast<int>(std::lround(region.x * scale)), 0, atlasWidth);
        const int y = std::clamp(static_cast<int>(std::lround(region.y * scale)), 0, atlasHeight);
        // The lower bound is x, so a region beyond the atlas ends up with width 0 and not a
        // negative one.
        const int right = std::clamp(static_cast<int>(std::lround((region.x + region.width) * scale)), x, atlasWidth);
        const int bottom = std::clamp(static_cast<int>(std::lround((region.y + region.height) * scale)), y, atlasHeight);
        return {x, y, right - x, bottom - y};
    }
};

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture, const std::string& xml) : texture_(std::move(texture)) {
    if (!texture_) throw std::invalid_argument("TextureAtlas needs a texture");
    parse(xml);
}

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    if (!texture_) throw std::invalid_argument("TextureAtlas needs a texture");
}

std::string TextureAtlas::imagePathOf(const std::string& xml) {
    pugi::xml_document doc;
    return atlasNode(doc, xml).attribute("imagePath").as_string();
}

void TextureAtlas::parse(const std::string& xml) {
    pugi::xml_document doc;
    pugi::xml_node atlas = atlasNode(doc, xml);
    const double scale = texture_->scale();
    // Filled apart from entries_, so an exception halfway leaves the atlas as it was.
    std::map<std::string, Entry> parsed;
    for (pugi::xml_node sub : atlas.children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        if (name.empty()) throw std::invalid_argument("invalid atlas XML: a SubTexture without a name");
        // The file counts in pixels and the entries in points: 200 at scale 2 becomes 100. A
        // missing attribute counts as 0.
        auto num = [&](const char* attr) { return sub.attribute(attr).as_double(0.0) / scale; };
        Entry e;
        e.region = Rectangle{num("x"), num("y"), num("width"), num("height")};
        double fw = num("frameWidth"), fh = num("frameHeight");
        if (fw > 0 && fh > 0) e.frame = Rectangle{num("frameX"), num("frameY"), fw, fh};
        e.rotated = sub.attribute("rotated").as_bool(false);
        // When a name occurs twice, the later element wins.
        parsed[name] = std::move(e);
    }
    imagePath_ = atlas.attribute("imagePath").as_string();
    entries_ = std::move(parsed);
}

// Gives nullptr for an unknown name. Repeated calls return the same texture until the entry is
// replaced or removed, or drawRegionsApart clears it.
std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    Entry& e = it->second;
    if (e.texture) return e.texture;
    if (!apart_) {
        e.texture = Texture::fromTexture(texture_, e.region, e.frame, e.rotated);
        return e.texture;
    }
    const double scale = texture_->scale();
    const Apart::PixelRect r = apart_->pixelRect(e.region, scale);
    // The source shares ownership of the store, so a texture can still make its pixels after the
    // atlas object is gone. Apart holds no textures, so this forms no cycle.
    auto root = Texture::fromSource(r.width, r.height, [apart = apart_, r] { return apart->pixels(r); }, scale);
    // The pixels are cut as they are stored, still turned if rotated, so frame and rotation go on
    // a region covering the whole new root.
    e.texture = Texture::fromTexture(root, Rectangle{0, 0, r.width / scale, r.height / scale}, e.frame, e.rotated);
    return e.texture;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
    // Names with a common prefix are adjacent in the sorted map, so the first one that differs
    // ends the search. The order is by character: "run10" comes before "run2".
    for (auto it = entries_.lower_bound(prefix); it != entries_.end() && it->first.compare(0, prefix.size(), prefix) == 0; ++it)
        names.push_back(it->first);
    return names;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    for (const std::string& name : getNames(prefix)) out.push_back(getTexture(name));
    return out;
}

std::optional<Rectangle> TextureAtlas::getRegion(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second.region;
}

// Gives nullopt both for an unknown name and for a region that is not trimmed.
std::optional<Rectangle> TextureAtlas::getFrame(const std::string& name) const {
    auto it = entries_.find(name);
    if (it == entries_.end()) return std::nullopt;
    return it->second.frame;
}

bool TextureAtlas::getRotation(const std::string& name) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.rotated;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame,
                             bool rotated) {
    // Replacing an entry also forgets its cached texture; one handed out earlier keeps the old
    // region.
    entries_[name] = Entry{region, frame, rotated, nullptr};
}

void TextureAtlas::removeRegion(const std::string& name) { entries_.erase(name); }

void TextureAtlas::drawRegionsApart(AtlasRows atlasRows) {
    apart_ = std::make_shared<Apart>();
    apart_->atlasRows = std::move(atlasRows);
    // The size must be set before the loop, because pixelRect clamps to it and would make every
    // region empty at 0 x 0.
    apart_->atlasWidth = texture_->pixelWidth();
    apart_->atlasHeight = texture_->pixelHeight();
    for (auto& [name, e] : entries_) {
        apart_->wanted.push_back(apart_->pixelRect(e.region, texture_->scale()));
        // The next getTexture then builds a root of its own; textures already handed out go on
        // drawing from the whole atlas.
        e.texture = nullptr;
    }
}

void TextureAtlas::prepareRegions(const Offload& offload, std::function<void()> ready) {
    std::vector<Apart::PixelRect> rects;
    if (apart_)
        for (const Apart::PixelRect& r : apart_->wanted)
            if (!apart_->packed.count(r)) rects.push_back(r);
    if (!offload || !apart_ || !apart_->atlasRows || rects.empty()) {
        // With nothing to prepare, ready runs at once, before this call returns.
        if (ready) ready();
        return;
    }
    // The job gets copies of all it reads and only a weak reference to the store, so it neither
    // touches packed while working nor keeps a dropped store alive. The row reader is copied too,
    // and must bear being called wherever offload runs the job.
    offload([rows = apart_->atlasRows, width = apart_->atlasWidth, height = apart_->atlasHeight, rects,
             weak = std::weak_ptr<Apart>(apart_), ready = std::move(ready)]() -> Completion {
        auto packed = std::make_shared<Apart::Packed>();
        try {
            *packed = Apart::cut(rows, width, height, rects);
        } catch (const std::exception&) {
            // Memory short: the regions are cut when first drawn; the preparation still ends.
        }
        return [weak, packed, ready] {
            // Regions cut on the loop thread meanwhile stay as they are; a disposed atlas takes none.
            if (auto apart = weak.lock(); apart && apart->atlasRows)
                for (auto& [r, bytes] : *packed) apart->packed.emplace(r, std::move(bytes));
            // Runs even if the cutting failed or the store is gone, so a caller waiting for it is
            // not left hanging.
            if (ready) ready();
        };
    });
}

void TextureAtlas::dispose() {
    texture_->dispose();
    // Without a store the regions have the atlas texture as their parent, and that is already
    // disposed above.
    if (!apart_) return;
    for (auto& [name, e] : entries_)
        if (e.texture && e.texture->parent()) e.texture->parent()->dispose();
    // With no reader, cut returns nothing, and a preparation completing later sees this and leaves
    // packed empty.
    apart_->atlasRows = nullptr;
    apart_->packed.clear();
}

}  // namespace platform::display
