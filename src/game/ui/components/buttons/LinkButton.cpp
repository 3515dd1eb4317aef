/*
 * Turns a line of text into a picture button. init merges the style into the default formats,
 * rasterises the same text field once per format, and makes a texture for each state from the two
 * bitmaps. An inner button shows them and its taps are sent on as the link's own event. dispose
 * takes down the button first, then the textures.
 */
#include "ui/components/buttons/LinkButton.h"

#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/TextField.h"
#include "platform/canvas/TextureBridge.h"
#include "platform/display/Image.h"
#include "utils/bitmap/BitmapUtils.h"

namespace zelvo {

namespace pc = platform::canvas;
using platform::controls::Button;
using platform::controls::ButtonState;
using platform::json::Json;

namespace {

// The known properties of a style part replace those of the format.
pc::TextFormat styled(pc::TextFormat format, const Json& style, const char* part) {
    const Json* p = style.is_object() ? platform::json::find(style, part) : nullptr;
    // A style that is not an object, such as the default null, or a missing part leaves the
    // defaults untouched.
    if (!p || !p->is_object()) return format;
    namespace pj = platform::json;
    if (pj::present(*p, "font")) format.font = pj::readText(*p, "font");
    if (pj::present(*p, "size")) format.size = pj::readNumber(*p, "size");
    // Keeps the low 24 bits, so 0xFF112233 becomes 0x112233.
    if (pj::present(*p, "color")) format.color = pj::readUInt(*p, "color") & 0xFFFFFFu;
    if (pj::present(*p, "bold")) format.bold = pj::readBool(*p, "bold");
    if (pj::present(*p, "italic")) format.italic = pj::readBool(*p, "italic");
    if (pj::present(*p, "underline")) format.underline = pj::readBool(*p, "underline");
    if (pj::present(*p, "kerning")) format.kerning = pj::readBool(*p, "kerning");
    return format;
}

// The text in one format on a transparent ground 10 px larger than its box, rasterised.
pc::BitmapData picture(const std::shared_ptr<pc::TextField>& field, const pc::TextFormat& format) {
    // Applied before measuring, since the ground is sized from the field's box in this format.
    field->setTextFormat(format);
    auto ground = std::make_shared<pc::Sprite>();
    // The fill is fully transparent and only widens the drawn area: a 100 by 20 field gets a 110
    // by 30 ground, with 5 px on each side.
    ground->graphics().beginFill(0x000000, 0);
    ground->graphics().drawRect(0, 0, field->width() + 10, field->height() + 10);
    ground->graphics().endFill();
    field->x(5);
    field->y(5);
    ground->addChild(field);
    auto bitmap = BitmapUtils::copyAsBitmapDataSprite(*ground);
    // Frees the field from this temporary ground so that the next picture can use it again.
    ground->removeChild(field);
    return bitmap;
}

}  // namespace

pc::TextFormat LinkButton::defaultUpFormat() {
    pc::TextFormat f;
    f.font = "Arial";
    f.size = 16;
    f.color = 0xFFFFFF;
    f.underline = true;
    f.bold = false;
    f.kerning = true;
    return f;
}

pc::TextFormat LinkButton::defaultOverFormat() {
    pc::TextFormat f = defaultUpFormat();
    f.color = 0xCCCCCC;
    f.underline = false;
    return f;
}

void LinkButton::init(const std::string& text, const Json& style) {
    // A second call, or one after disposal, changes nothing, so the textures are never overwritten
    // while in use.
    if (button_ || disposed()) return;
    auto field = std::make_shared<pc::TextField>();
    field->autoSize(pc::AutoSize::Left);
    field->text(text);
    const pc::TextFormat over = styled(defaultOverFormat(), style, "over");
    const pc::TextFormat up = styled(defaultUpFormat(), style, "up");
    const pc::BitmapData upPicture = picture(field, up);
    const pc::BitmapData overPicture = picture(field, over);

    // Each state gets its own texture even where two share a bitmap, so dispose can free every
    // slot once.
    textures_[static_cast<std::size_t>(ButtonState::Up)] = pc::toTexture(upPicture);
    textures_[static_cast<std::size_t>(ButtonState::Down)] = pc::toTexture(overPicture);
    textures_[static_cast<std::size_t>(ButtonState::Disabled)] = pc::toTexture(upPicture);
    textures_[static_cast<std::size_t>(ButtonState::Hover)] = pc::toTexture(overPicture);

    button_ = std::make_shared<Button>();
    for (ButtonState state : {ButtonState::Up, ButtonState::Down, ButtonState::Disabled, ButtonState::Hover})
        button_->skin(state, std::make_shared<platform::display::Image>(texture(state)));
    // Sends the event on from the link, so listeners need not know the inner button.
    button_->addEventListener(Button::TRIGGERED, [this] { dispatchEventWith(TRIGGERED); });
    addChild(button_);
    button_->validate();
}

void LinkButton::dispose() {
    if (disposed()) return;
    Sprite::dispose();  // disposes the inner button and its pictures
    button_.reset();
    // Comes after the images that show the textures are gone. The emptied slots make texture()
    // return null from then on.
    for (auto& t : textures_) {
        if (t) t->dispose();
        t.reset();
    }
}

}  // namespace zelvo
