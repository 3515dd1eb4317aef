#include "platform/display/TextureAtlas.h"

#include <pugixml.hpp>
#include <stdexcept>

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
    if (!e.texture) e.texture = Texture::fromTexture(texture_, e.region, e.frame, e.rotated);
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

void TextureAtlas::dispose() { texture_->dispose(); }

}  // namespace platform::display
