#include "platform/display/TextureAtlas.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>
#include <tuple>

namespace platform::display {

namespace {
pugi::xml_node atlasNode(pugi::xml_document& doc, const std::string& xml) {
    pugi::xml_parse_result ok = doc.load_buffer(xml.data(), xml.size());
    if (!ok) throw std::invalid_argument(std::string("invalid atlas XML: ") + ok.description());
    pugi::xml_node atlas = doc.child("TextureAtlas");
    if (!atlas) throw std::invalid_argument("invalid atlas XML: no TextureAtlas element");
    return atlas;
}
}  // namespace

// The pixels of an atlas drawn region by region. The atlas is decoded once, when the first region
// is needed; every region then known is cut out and kept deflated (atlas pictures are mostly flat
// colour and transparency), and the decoded atlas goes. A region is inflated when its texture is
// uploaded, and its pixels leave the CPU with the upload like any other texture's.
struct TextureAtlas::Apart {
    struct PixelRect {
        int x = 0, y = 0, width = 0, height = 0;
        bool operator<(const PixelRect& o) const {
            return std::tie(x, y, width, height) < std::tie(o.x, o.y, o.width, o.height);
        }
    };

    Texture::PixelSource atlasPixels;
    int atlasWidth = 0, atlasHeight = 0;
    std::vector<PixelRect> wanted;  // the regions cut out at the decoding
    std::map<PixelRect, std::vector<std::uint8_t>> packed;

    std::vector<std::uint32_t> pixels(const PixelRect& r) {
        auto it = packed.find(r);
        if (it == packed.end()) {
            cutOut(r);
            it = packed.find(r);
            if (it == packed.end()) return {};
        }
        std::vector<std::uint32_t> out(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
        uLongf size = static_cast<uLongf>(out.size() * 4);
        if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size, it->second.data(), static_cast<uLong>(it->second.size())) != Z_OK ||
            size != out.size() * 4)
            return {};
        return out;
    }

    // Decodes the atlas and keeps every wanted region (and `also`) deflated.
    void cutOut(const PixelRect& also) {
        std::vector<std::uint32_t> all = atlasPixels ? atlasPixels() : std::vector<std::uint32_t>{};
        if (all.size() != static_cast<std::size_t>(atlasWidth) * static_cast<std::size_t>(atlasHeight)) return;
        std::vector<PixelRect> cut = wanted;
        cut.push_back(also);
        std::vector<std::uint32_t> region;
        for (const PixelRect& r : cut) {
            if (packed.count(r)) continue;
            region.resize(static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height));
            for (int row = 0; row < r.height; ++row) {
                const auto* from = all.data() + static_cast<std::size_t>(r.y + row) * static_cast<std::size_t>(atlasWidth) + static_cast<std::size_t>(r.x);
                std::copy(from, from + r.width, region.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(r.width));
            }
            const uLong bytes = static_cast<uLong>(region.size() * 4);
            std::vector<std::uint8_t> deflated(compressBound(bytes));
            uLongf size = static_cast<uLongf>(deflated.size());
            if (compress2(deflated.data(), &size, reinterpret_cast<const Bytef*>(region.data()), bytes, 1) != Z_OK) continue;
            deflated.resize(size);
            deflated.shrink_to_fit();
            packed[r] = std::move(deflated);
        }
    }

    // The region's pixels in the atlas, inside the atlas's bounds.
    PixelRect pixelRect(const Rectangle& region, double scale) const {
        const int x = std::clamp(static_cast<int>(std::lround(region.x * scale)), 0, atlasWidth);
        const int y = std::clamp(static_cast<int>(std::lround(region.y * scale)), 0, atlasHeight);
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
    std::map<std::string, Entry> parsed;
    for (pugi::xml_node sub : atlas.children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        if (name.empty()) throw std::invalid_argument("invalid atlas XML: a SubTexture without a name");
        auto num = [&](const char* attr) { return sub.attribute(attr).as_double(0.0) / scale; };
        Entry e;
        e.region = Rectangle{num("x"), num("y"), num("width"), num("height")};
        double fw = num("frameWidth"), fh = num("frameHeight");
        if (fw > 0 && fh > 0) e.frame = Rectangle{num("frameX"), num("frameY"), fw, fh};
        e.rotated = sub.attribute("rotated").as_bool(false);
        parsed[name] = std::move(e);
    }
    imagePath_ = atlas.attribute("imagePath").as_string();
    entries_ = std::move(parsed);
}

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
    auto root = Texture::fromSource(r.width, r.height, [apart = apart_, r] { return apart->pixels(r); }, scale);
    e.texture = Texture::fromTexture(root, Rectangle{0, 0, r.width / scale, r.height / scale}, e.frame, e.rotated);
    return e.texture;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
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
    entries_[name] = Entry{region, frame, rotated, nullptr};
}

void TextureAtlas::removeRegion(const std::string& name) { entries_.erase(name); }

void TextureAtlas::drawRegionsApart(Texture::PixelSource atlasPixels) {
    apart_ = std::make_shared<Apart>();
    apart_->atlasPixels = std::move(atlasPixels);
    apart_->atlasWidth = texture_->pixelWidth();
    apart_->atlasHeight = texture_->pixelHeight();
    for (auto& [name, e] : entries_) {
        apart_->wanted.push_back(apart_->pixelRect(e.region, texture_->scale()));
        e.texture = nullptr;
    }
}

void TextureAtlas::dispose() {
    texture_->dispose();
    if (!apart_) return;
    for (auto& [name, e] : entries_)
        if (e.texture && e.texture->parent()) e.texture->parent()->dispose();
    apart_->atlasPixels = nullptr;
    apart_->packed.clear();
}

}  // namespace platform::display
