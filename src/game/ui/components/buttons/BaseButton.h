#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"
#include "utils/EmbdedGraphick/TextureEntry.h"

namespace zelvo {

// The kit's skinned button, in the least form the game screen needs until the kit's own lands: the
// up picture of its skin, an optional centred label, and "triggered" when a touch that began on it
// ends on it while it is enabled.
class BaseButton : public platform::display::Sprite {
public:
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* FONT = "Arial";
    static constexpr double FONT_SIZE = 14;

    BaseButton();

    // Shows the skin's up picture (nothing when the registry has none).
    void setSkin(const TextureEntry& defaultSkin);
    const std::string& label() const { return label_; }
    void label(const std::string& text);
    bool isEnabled() const { return enabled_; }
    void isEnabled(bool value) { enabled_ = value; }

    void dispose() override;

protected:
    void labelFormat(const std::string& font, double size, std::uint32_t color, bool bold);

private:
    void onTouch(platform::core::Event& event);
    void layoutLabel();

    std::shared_ptr<platform::display::DisplayObject> skin_;
    std::shared_ptr<platform::canvas::GpuTextField> labelField_;
    std::string label_;
    std::string font_ = FONT;
    double fontSize_ = FONT_SIZE;
    std::uint32_t fontColor_ = 0xFFFFFF;
    bool bold_ = false;
    bool enabled_ = true;
};

}  // namespace zelvo
