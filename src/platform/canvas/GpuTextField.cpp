#include "platform/canvas/GpuTextField.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "platform/canvas/TextureBridge.h"

namespace platform::canvas {

namespace {

// The pictures of fields that draw the same text the same way in the same box, shared while any
// field shows them (many open popups of one kind show the same labels), with how many fields
// hold each and where it stands in the box.
struct SharedPicture {
    std::weak_ptr<display::Texture> texture;
    int holders = 0;
    double x = 0, y = 0;
};

std::unordered_map<std::string, SharedPicture>& sharedPictures() {
    static std::unordered_map<std::string, SharedPicture> pictures;
    return pictures;
}

// The part of a plain text a box can show at all: a text longer than that (a server's text of
// thousands of characters in a field of a few words) is laid out only as far as the box holds
// it. No glyph is narrower than a fifth of the font size (less a negative spacing), no line
// lower than 0.8 of it (less a negative leading), and a box sized to its text grows no further
// than a picture's side. A font that shrinks to fit its box has no such bound.
struct Box {
    double width, height, fontSize, letterSpacing, leading;
    bool autoScale;
    TextFieldAutoSize autoSize;
};

std::string shownText(const std::string& text, const Box& box) {
    if (box.autoScale && box.autoSize == TextFieldAutoSize::None) return text;
    if (!(box.fontSize > 0) || !std::isfinite(box.letterSpacing) || !std::isfinite(box.leading)) return text;
    const bool sideways = box.autoSize == TextFieldAutoSize::Horizontal || box.autoSize == TextFieldAutoSize::BothDirections;
    const bool downwards = box.autoSize == TextFieldAutoSize::Vertical || box.autoSize == TextFieldAutoSize::BothDirections;
    const double side = maxPictureSide();
    const double across = sideways ? side : std::min(box.width, side);
    const double down = downwards ? side : std::min(box.height, side);
    const double perLine = std::floor(across / std::max(0.5, box.fontSize / 5 + std::min(0.0, box.letterSpacing))) + 2;
    const double lines = std::floor(down / std::max(0.5, box.fontSize * 0.8 + std::min(0.0, box.leading))) + 2;
    const double most = perLine * lines;
    if (double(text.size()) <= most) return text;
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (double(seen) >= most) return text.substr(0, i);
        ++seen;
    }
    return text;
}

}  // namespace

GpuTextField::GpuTextField(double width, double height, std::string text, std::string fontName, double fontSize,
                           std::uint32_t color, bool bold)
    : text_(std::move(text)),
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      color_(color & 0xFFFFFF),
      bold_(bold),
      boxWidth_(std::max(0.0, width)),
      boxHeight_(std::max(0.0, height)),
      native_(std::make_shared<TextField>()) {
    settingsChanged();
}

GpuTextField::~GpuTextField() { letGo(); }

#define ZELVO_SETTER(name, type, member) \
    void GpuTextField::name(type v) {    \
        if (member == v) return;         \
        member = std::move(v);           \
        settingsChanged();               \
    }
ZELVO_SETTER(text, std::string, text_)
ZELVO_SETTER(fontName, std::string, fontName_)
ZELVO_SETTER(fontSize, double, fontSize_)
ZELVO_SETTER(bold, bool, bold_)
ZELVO_SETTER(italic, bool, italic_)
ZELVO_SETTER(underline, bool, underline_)
ZELVO_SETTER(kerning, bool, kerning_)
ZELVO_SETTER(leading, double, leading_)
ZELVO_SETTER(letterSpacing, double, letterSpacing_)
ZELVO_SETTER(hAlign, TextAlign, hAlign_)
ZELVO_SETTER(vAlign, VerticalAlign, vAlign_)
ZELVO_SETTER(autoScale, bool, autoScale_)
ZELVO_SETTER(wordWrap, bool, wordWrap_)
ZELVO_SETTER(autoSize, TextFieldAutoSize, autoSize_)
ZELVO_SETTER(isHtmlText, bool, html_)
#undef ZELVO_SETTER

void GpuTextField::color(std::uint32_t rgb) {
    rgb &= 0xFFFFFF;
    if (color_ == rgb) return;
    color_ = rgb;
    settingsChanged();
}

void GpuTextField::nativeFilters(DisplayNode::Filters f) {
    nativeFilters_ = std::move(f);
    settingsChanged();
}

void GpuTextField::width(double v) {
    boxWidth_ = std::max(0.0, v);
    settingsChanged();
}

void GpuTextField::height(double v) {
    boxHeight_ = std::max(0.0, v);
    settingsChanged();
}

// Lays the native field out at once (so that sizes and measures are current) and marks the
// picture stale; the picture itself is drawn when the field is next rendered.
void GpuTextField::settingsChanged() {
    TextField& n = *native_;
    bool sideways = autoSize_ == TextFieldAutoSize::Horizontal || autoSize_ == TextFieldAutoSize::BothDirections;
    bool downwards = autoSize_ == TextFieldAutoSize::Vertical || autoSize_ == TextFieldAutoSize::BothDirections;
    n.autoSize(AutoSize::None);
    n.width(boxWidth_);
    n.height(boxHeight_);
    n.wordWrap(wordWrap_ && !sideways);
    n.verticalAlign(vAlign_);
    n.autoScale(autoScale_ && autoSize_ == TextFieldAutoSize::None);
    TextFormat f;
    f.font = fontName_;
    f.size = fontSize_;
    f.color = color_;
    f.bold = bold_;
    f.italic = italic_;
    f.underline = underline_;
    f.kerning = kerning_;
    f.leading = leading_;
    f.letterSpacing = letterSpacing_;
    f.align = hAlign_;
    n.setTextFormat(f);
    if (html_)
        n.htmlText(text_);
    else
        n.text(shownText(text_, Box{boxWidth_, boxHeight_, fontSize_, letterSpacing_, leading_, autoScale_, autoSize_}));
    if (sideways || downwards) {
        double keepWidth = boxWidth_;
        n.autoSize(AutoSize::Left);
        if (sideways) boxWidth_ = n.width();
        if (downwards) boxHeight_ = n.height();
        n.autoSize(AutoSize::None);
        n.x(0);
        n.width(sideways ? boxWidth_ : keepWidth);
        n.height(boxHeight_);
    }
    n.filters(nativeFilters_);
    stale_ = true;
}

Rectangle GpuTextField::textBounds() const {
    const TextField& n = *native_;
    double w = n.textWidth(), h = n.textHeight();
    if (n.length() == 0) return Rectangle{0, 0, 0, 0};
    auto first = n.getCharBoundaries(0);
    double left = boxWidth_, top = first ? first->top() : TextField::GUTTER;
    for (int i = 0; i < n.length(); ++i)
        if (auto b = n.getCharBoundaries(i)) left = std::min(left, b->left());
    return Rectangle{left, top, w, h};
}

// Every setting that changes the picture; none for a field with native filters (not shared).
std::string GpuTextField::pictureKey() const {
    if (!nativeFilters_.empty()) return {};
    std::ostringstream key;
    key << std::setprecision(17) << text_.size() << ':' << text_ << '|' << fontName_ << '|' << fontSize_ << '|' << color_
        << '|' << bold_ << italic_ << underline_ << kerning_ << html_ << autoScale_ << wordWrap_ << '|' << leading_ << '|'
        << letterSpacing_ << '|' << int(hAlign_) << int(vAlign_) << int(autoSize_) << '|' << boxWidth_ << 'x'
        << boxHeight_;
    return key.str();
}

// Lets go of the picture: a shared one is freed by its last field, one of its own at once.
void GpuTextField::letGo() {
    if (!texture_) return;
    auto& pictures = sharedPictures();
    if (!sharedKey_.empty()) {
        const auto entry = pictures.find(sharedKey_);
        if (entry != pictures.end() && entry->second.texture.lock() == texture_) {
            if (--entry->second.holders > 0) {
                texture_.reset();
                sharedKey_.clear();
                return;
            }
            pictures.erase(entry);
        }
    }
    texture_->dispose();
    texture_.reset();
    sharedKey_.clear();
}

void GpuTextField::redraw() {
    stale_ = false;
    if (text_.empty() || boxWidth_ < 1 || boxHeight_ < 1) {
        if (image_) image_->visible(false);
        return;
    }
    auto& pictures = sharedPictures();
    const std::string key = pictureKey();
    if (!key.empty() && !(key == sharedKey_ && texture_ && !texture_->disposed())) {
        const auto found = pictures.find(key);
        if (found != pictures.end()) {
            if (auto drawn = found->second.texture.lock(); drawn && !drawn->disposed()) {
                letGo();
                texture_ = std::move(drawn);
                sharedKey_ = key;
                ++found->second.holders;
                show(found->second.x, found->second.y);
                return;
            }
        }
    } else if (!key.empty()) {
        show(pictures[key].x, pictures[key].y);
        return;
    }
    double ox = 0, oy = 0;
    BitmapData picture;
    if (nativeFilters_.empty()) {
        // A box larger than a texture holds (a long server text on one line) is drawn cut to
        // the part of it where the text stands, by the alignments.
        const double w = std::ceil(boxWidth_), h = std::ceil(boxHeight_);
        const int side = maxPictureSide();
        const int pw = int(std::min(w, double(side)));
        const int ph = int(std::min({h, double(side), double(BitmapData::MAX_PIXELS / pw)}));
        auto at = [](double spare, double k) { return std::floor(spare * k); };
        ox = at(w - pw, hAlign_ == TextAlign::Center ? 0.5 : hAlign_ == TextAlign::Right ? 1.0 : 0.0);
        oy = at(h - ph, vAlign_ == VerticalAlign::Center ? 0.5 : vAlign_ == VerticalAlign::Bottom ? 1.0 : 0.0);
        picture = BitmapData(pw, ph);
        picture.draw(*native_, Matrix::translation(-ox, -oy));
    } else {
        picture = snapshotWithFilters(*native_, &ox, &oy);
    }
    // A picture this field alone holds is drawn over; one other fields show stays as it is.
    bool alone = texture_ && !texture_->disposed();
    if (alone && !sharedKey_.empty()) {
        const auto entry = pictures.find(sharedKey_);
        alone = entry == pictures.end() || entry->second.texture.lock() != texture_ || entry->second.holders <= 1;
        if (alone && entry != pictures.end() && entry->second.texture.lock() == texture_) pictures.erase(entry);
        if (alone) sharedKey_.clear();
    }
    if (alone) {
        int w = picture.width(), h = picture.height();
        texture_->setPixels(w, h, std::move(picture).takePixels());
    } else {
        letGo();
        texture_ = toTexture(std::move(picture));
    }
    if (!key.empty()) {
        pictures[key] = SharedPicture{texture_, 1, ox, oy};
        sharedKey_ = key;
    }
    show(ox, oy);
}

void GpuTextField::show(double x, double y) {
    if (!image_) {
        image_ = std::make_shared<display::Image>(texture_);
        image_->touchable(false);
        addChild(image_);
    } else {
        image_->texture(texture_);
    }
    image_->readjustSize();
    image_->x(x);
    image_->y(y);
    image_->visible(true);
}

std::shared_ptr<display::Texture> GpuTextField::texture() {
    if (stale_ && !disposed()) redraw();
    return image_ && image_->visible() ? texture_ : nullptr;
}

Rectangle GpuTextField::getBounds(const display::DisplayObject* targetSpace) const {
    Rectangle box{0, 0, boxWidth_, boxHeight_};
    if (targetSpace == this) return box;
    return getTransformationMatrix(targetSpace).transformRect(box);
}

display::DisplayObject* GpuTextField::hitTest(const Point& local, bool forTouch) {
    return DisplayObject::hitTest(local, forTouch);
}

void GpuTextField::render(display::RenderSupport& support, const display::RenderState& state) {
    if (stale_ && !disposed()) redraw();
    DisplayObjectContainer::render(support, state);
}

void GpuTextField::dispose() {
    DisplayObjectContainer::dispose();
    image_.reset();
    letGo();
}

}  // namespace platform::canvas
