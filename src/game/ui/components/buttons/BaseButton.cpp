/*
 * Builds a button's look from overridable templates and adds the hover and press sounds.
 * `initialize`, `width`, `height` and `setSkin` all go through `build`, which lets `init` run
 * once; `init` then asks the templates for a skin and a label format per state. The default
 * templates read `skinPictures` and `labelLook`, so a subclass changes all four states by
 * overriding one of these, or a single state by overriding its template.
 */
#include "ui/components/buttons/BaseButton.h"

#include "platform/canvas/Filters.h"
#include "platform/controls/TextFieldTextRenderer.h"
#include "platform/display/TouchEvent.h"
#include "ui/components/buttons/ButtonSound.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::DropShadowFilter;
using platform::canvas::TextAlign;
using platform::canvas::TextFormat;
using platform::controls::Label;
using platform::controls::TextFieldTextRenderer;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

// Sets up listeners only. Building here would call the virtual templates while the object is still
// a BaseButton, and a subclass's overrides would be missed.
BaseButton::BaseButton() {
    triggeredListener_ = addEventListener(TRIGGERED, [this] {
        // `playSounds` governs this sound alone; the hover sound below does not look at it.
        if (playSounds_) ButtonSound::play(PRESS_SOUND);
    });
    touchListener_ = addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& e) {
        const auto* touch = static_cast<TouchEvent&>(e).getTouch(this);
        if (!touch) {
            hovered_ = false;  // the pointer has left
        } else if (touch->phase() == TouchPhase::HOVER && !hovered_) {
            // The flag clears only when no touch is left on the button, so moving, pressing and
            // releasing over it do not repeat the sound.
            hovered_ = true;
            ButtonSound::play(HOVER_SOUND);
        }
    });
}

BaseButton::~BaseButton() = default;

void BaseButton::initialize() {
    // The skin first: the package's theme then finds pictures and formats and adds none of its own.
    build();
    Button::initialize();
}

void BaseButton::build() {
    if (built_) return;
    // Set before `init` runs: a skin's `init` may set a size, and `width` and `height` call
    // `build` again, which would otherwise recurse without end.
    built_ = true;
    init();
}

void BaseButton::init() {
    useHandCursor(true);
    labelFactory(getLabelFactory());
    skin(ButtonState::Up, upSkinTemplate());
    skin(ButtonState::Down, downSkinTemplate());
    skin(ButtonState::Hover, hoverSkinTemplate());
    skin(ButtonState::Disabled, disabledSkinTemplate());
    labelFormat(ButtonState::Up, upLabelFormat());
    labelFormat(ButtonState::Disabled, disableLabelFormat());
    labelFormat(ButtonState::Hover, hoverLabelFormat());
    labelFormat(ButtonState::Down, downLabelFormat());
}

std::shared_ptr<platform::display::DisplayObject> BaseButton::picture(const TextureEntry& entry, bool nineSlice) {
    if (nineSlice) return MainTextureUI::Scale9ImageByName(entry);
    return MainTextureUI::createImgByName(entry);
}

BaseButton::SkinPictures BaseButton::skinPictures() const {
    // The closing `true` makes all four of these nine-slice pictures.
    return {MainTextureUI::MIDDLE_BUTTON_ON, MainTextureUI::MIDDLE_BUTTON_PRESS, MainTextureUI::MIDDLE_BUTTON_OVER,
            MainTextureUI::MIDDLE_BUTTON_DISABLE, true};
}

std::shared_ptr<platform::display::DisplayObject> BaseButton::upSkinTemplate() {
    const auto p = skinPictures();
    return picture(p.up, p.nineSlice);
}
std::shared_ptr<platform::display::DisplayObject> BaseButton::downSkinTemplate() {
    const auto p = skinPictures();
    return picture(p.down, p.nineSlice);
}
std::shared_ptr<platform::display::DisplayObject> BaseButton::hoverSkinTemplate() {
    const auto p = skinPictures();
    return picture(p.hover, p.nineSlice);
}
std::shared_ptr<platform::display::DisplayObject> BaseButton::disabledSkinTemplate() {
    const auto p = skinPictures();
    return picture(p.disabled, p.nineSlice);
}

TextFormat BaseButton::format(const std::string& family, double size, std::uint32_t color, bool bold,
                              std::optional<TextAlign> align) {
    TextFormat f;
    f.font = family;
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.align = align;
    return f;
}

BaseButton::LabelLook BaseButton::labelLook() const {
    const std::uint32_t c = FontColor();
    return {FontFamily(), double(FontSize()), isBold(), std::nullopt, c, c, c, c};
}

// Reads the FONT and FONT_SIZE fields directly, past any override of the font methods. If a
// subclass overrides `FontSize` to return 20 and leaves the field at 14, this look has size 14 and
// `propertyLook` has 20.
BaseButton::LabelLook BaseButton::fieldLook(std::uint32_t active, std::uint32_t disabled, bool bold,
                                            std::optional<TextAlign> align) const {
    return {FONT, double(FONT_SIZE), bold, align, active, active, active, disabled};
}

BaseButton::LabelLook BaseButton::propertyLook(std::uint32_t active, std::uint32_t disabled,
                                               std::optional<TextAlign> align) const {
    // The values follow the field order of LabelLook, ending with up, hover, down, disabled. The
    // four colours share one type, so reordering them in the struct would swap states without an
    // error.
    return {FontFamily(), double(FontSize()), isBold(), align, active, active, active, disabled};
}

TextFormat BaseButton::startingFormat() const {
    const LabelLook look = labelLook();
    TextFormat starting = format(look.font, look.size, 0xFFFFFF, look.bold, look.align);
    // Kerning is switched on for this format alone; the state formats made by `format` keep its
    // default.
    starting.kerning = true;
    return starting;
}

void BaseButton::width(double v) {
    build();
    Button::width(v);
}

void BaseButton::height(double v) {
    build();
    Button::height(v);
}

// The four format templates differ only in which colour of the look they take.
TextFormat BaseButton::upLabelFormat() {
    const LabelLook l = labelLook();
    return format(l.font, l.size, l.up, l.bold, l.align);
}
TextFormat BaseButton::hoverLabelFormat() {
    const LabelLook l = labelLook();
    return format(l.font, l.size, l.hover, l.bold, l.align);
}
TextFormat BaseButton::downLabelFormat() {
    const LabelLook l = labelLook();
    return format(l.font, l.size, l.down, l.bold, l.align);
}
TextFormat BaseButton::disableLabelFormat() {
    const LabelLook l = labelLook();
    return format(l.font, l.size, l.disabled, l.bold, l.align);
}

Label::TextRendererFactory BaseButton::labelFactoryOf(TextFormat starting, bool embedFonts) {
    // Captures by value, so the factory can outlive this call, and makes a new renderer each time
    // it is run.
    return [starting, embedFonts] {
        auto renderer = std::make_shared<TextFieldTextRenderer>();
        renderer->textFormat(starting);
        renderer->embedFonts(embedFonts);
        renderer->wordWrap(true);
        renderer->isHTML(false);
        return renderer;
    };
}

Label::TextRendererFactory BaseButton::getLabelFactory() {
    // The starting format is white whatever FontColor says: each state's own format replaces it.
    return labelFactoryOf(startingFormat(), false);
}

// Hover comes before down here, while SkinPictures lists down before hover. All four arguments
// have the same type, so a mix-up compiles.
void BaseButton::shadows(const Filters& up, const Filters& hover, const Filters& down, const Filters& disabled) {
    labelShadows(ButtonState::Up, up);
    labelShadows(ButtonState::Hover, hover);
    labelShadows(ButtonState::Down, down);
    labelShadows(ButtonState::Disabled, disabled);
}

void BaseButton::sizeToSkin() {
    // Needs the up skin in place, so a skin calls this after the base `init`; without one the size
    // stays as it was.
    const auto& up = skin(ButtonState::Up);
    if (!up) return;
    // Goes straight to the base setters, past the overrides that would call `build` first.
    Button::width(up->width());
    Button::height(up->height());
}

void BaseButton::minimumTouchArea(double width, double height) {
    minTouchWidth(width);
    minTouchHeight(height);
}

// Each call makes a new filter, so buttons do not share one filter object.
BaseButton::Filters BaseButton::blackShadow2() {
    return {std::make_shared<DropShadowFilter>(2, 0.7, 0x000000, 0.5, 0, 0)};
}
BaseButton::Filters BaseButton::whiteShadow2() {
    return {std::make_shared<DropShadowFilter>(2, 0.7, 0xFFFFFF, 0.5, 0, 0)};
}
BaseButton::Filters BaseButton::whiteShadow1(double angleDegrees) {
    return {std::make_shared<DropShadowFilter>(1, angleDegrees, 0xFFFFFF, 0.5, 0, 0)};
}

void BaseButton::setSkin(std::optional<Skin> record, bool isRect, std::any) {
    // Built first, because a later `init` would put the template skins over the pictures set here.
    build();
    // An entry with an empty name counts as not given: the up, down or hover picture then stays,
    // while the disabled one is cleared.
    auto given = [](const std::optional<TextureEntry>& entry) { return entry && !entry->name.empty(); };
    if (record) {
        if (given(record->defaultSkin)) skin(ButtonState::Up, picture(*record->defaultSkin, isRect));
        if (given(record->downSkin)) skin(ButtonState::Down, picture(*record->downSkin, isRect));
        if (given(record->hoverSkin)) skin(ButtonState::Hover, picture(*record->hoverSkin, isRect));
    }
    // Also reached with no record at all, so passing nullopt keeps three pictures and clears the
    // disabled one.
    if (record && given(record->disabledSkin)) skin(ButtonState::Disabled, picture(*record->disabledSkin, isRect));
    else skin(ButtonState::Disabled, nullptr);  // a state without its own skin shows the up picture
}

void BaseButton::dispose() {
    // Frees whatever the condition captured, even if the button object itself lives on.
    externalFullscreenCondition_ = nullptr;
    removeEventListener(triggeredListener_);
    removeEventListener(touchListener_);
    Button::dispose();
}

}  // namespace zelvo
