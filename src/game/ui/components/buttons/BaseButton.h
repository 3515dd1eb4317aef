#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/TextFormat.h"
#include "platform/controls/Button.h"
#include "utils/EmbdedGraphick/TextureEntry.h"

namespace zelvo {

// The game's skinned push button, on the UI controls package's button. A skin is a small
// subclass: its four state pictures and four label formats come from template methods, and its
// `init` sets its fonts before the base `init` and its label shadows after it. The button plays
// the hover sound once each time a pointer enters it and the press sound on "triggered" (the
// press-sound listener is the button's first, so it sounds before any screen's handler).
//
// The templates run in their most-derived form: `init` runs once, when the button is first
// brought up to date (its first validation, its first size or bounds read, or a `setSkin`), by
// which time every constructor of the skin has run.
class BaseButton : public platform::controls::Button {
public:
    using ButtonState = platform::controls::ButtonState;
    using Filters = platform::canvas::DisplayNode::Filters;

    static constexpr const char* HOVER_SOUND = "generic_btn_08_over";
    static constexpr const char* PRESS_SOUND = "generic_btn_03_press";

    // A record of registry entries for `setSkin`.
    struct Skin {
        std::optional<TextureEntry> defaultSkin;
        std::optional<TextureEntry> downSkin;
        std::optional<TextureEntry> hoverSkin;
        std::optional<TextureEntry> disabledSkin;
    };

    BaseButton();
    ~BaseButton() override;

    // Replaces the pictures of the entries given (plain images, or nine-slice ones with isRect);
    // without a disabled entry the disabled state shows the up picture. `styles` is not read.
    virtual void setSkin(std::optional<Skin> skin, bool isRect = false, std::any styles = {});

    bool playSounds() const { return playSounds_; }
    void playSounds(bool on) { playSounds_ = on; }
    // Kept for the callers; no operation of the button reads them.
    bool backFromFullScreen() const { return backFromFullScreen_; }
    void backFromFullScreen(bool on) { backFromFullScreen_ = on; }
    const std::function<bool()>& externalFullscreenCondition() const { return externalFullscreenCondition_; }
    void externalFullscreenCondition(std::function<bool()> condition) {
        externalFullscreenCondition_ = std::move(condition);
    }

    using Button::height;
    using Button::width;
    // A size set by a screen wins over the one the skin's `init` sets: the button is built first.
    void width(double v) override;
    void height(double v) override;

    void dispose() override;

protected:
    void initialize() override;
    // Builds the button: hand cursor, label factory, the four skins and the four label formats.
    virtual void init();
    // Runs `init` once.
    void build();

    virtual int FontSize() const { return FONT_SIZE; }
    virtual std::string FontFamily() const { return FONT; }
    virtual std::uint32_t FontColor() const { return COLOR; }
    virtual bool isBold() const { return false; }

    // The registry entries of the four state pictures that the default templates show.
    struct SkinPictures {
        TextureEntry up, down, hover, disabled;
        bool nineSlice = false;
    };
    virtual SkinPictures skinPictures() const;

    virtual std::shared_ptr<DisplayObject> upSkinTemplate();
    virtual std::shared_ptr<DisplayObject> downSkinTemplate();
    virtual std::shared_ptr<DisplayObject> hoverSkinTemplate();
    virtual std::shared_ptr<DisplayObject> disabledSkinTemplate();

    // What the default label formats are made of: the family, size, bold, alignment and the
    // colour of each state. By default the font properties, FontColor in every state, no alignment.
    struct LabelLook {
        std::string font;
        double size;
        bool bold;
        std::optional<platform::canvas::TextAlign> align;
        std::uint32_t up, hover, down, disabled;
    };
    virtual LabelLook labelLook() const;

    virtual platform::canvas::TextFormat upLabelFormat();
    virtual platform::canvas::TextFormat hoverLabelFormat();
    virtual platform::canvas::TextFormat downLabelFormat();
    virtual platform::canvas::TextFormat disableLabelFormat();

    virtual platform::controls::Label::TextRendererFactory getLabelFactory();

    // A new picture of a registry entry: a plain image, or a nine-slice one.
    static std::shared_ptr<DisplayObject> picture(const TextureEntry& entry, bool nineSlice = false);
    // A label format of the family, size, colour and bold given, alignment optional.
    static platform::canvas::TextFormat format(const std::string& family, double size, std::uint32_t color, bool bold,
                                               std::optional<platform::canvas::TextAlign> align = std::nullopt);
    // A look in the FONT and FONT_SIZE fields (the small skins), or in the overridable font
    // properties, with the colour of the three active states and the disabled one.
    LabelLook fieldLook(std::uint32_t active, std::uint32_t disabled, bool bold,
                        std::optional<platform::canvas::TextAlign> align = std::nullopt) const;
    LabelLook propertyLook(std::uint32_t active, std::uint32_t disabled,
                           std::optional<platform::canvas::TextAlign> align = std::nullopt) const;
    // The label renderer's starting format: the look's font, white.
    platform::canvas::TextFormat startingFormat() const;
    // The label renderer the factories make, starting from `starting`.
    static platform::controls::Label::TextRendererFactory labelFactoryOf(platform::canvas::TextFormat starting,
                                                                         bool embedFonts);
    // Sets the label shadows of the four states.
    void shadows(const Filters& up, const Filters& hover, const Filters& down, const Filters& disabled);
    void shadows(const Filters& all) { shadows(all, all, all, all); }
    void minimumTouchArea(double width, double height);
    // Fixes the button's size to its up picture's, so that a label too wide wraps inside it.
    void sizeToSkin();

    // The label shadows of the skins: drop shadows without blur, angles in degrees.
    static Filters blackShadow2();
    static Filters whiteShadow2();
    static Filters whiteShadow1(double angleDegrees);

    std::string FONT = "Arial";
    int FONT_SIZE = 14;
    std::uint32_t COLOR = 0xFFFFFF;

private:
    bool built_ = false;
    bool hovered_ = false;
    bool playSounds_ = true;
    bool backFromFullScreen_ = false;
    std::function<bool()> externalFullscreenCondition_;
    platform::core::ListenerId triggeredListener_ = 0;
    platform::core::ListenerId touchListener_ = 0;
};

}  // namespace zelvo
