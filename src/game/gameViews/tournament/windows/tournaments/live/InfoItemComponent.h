#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "utils/EmbdedGraphick/TextureEntry.h"

namespace zelvo {

// One figure of a live tournament's info strip: its title in small bold Arial, the value under
// it in the headline font (HTML) and, when given, an icon left of the value.
class InfoItemComponent : public platform::display::Sprite {
public:
    static constexpr double VALUE_Y = 20;
    static constexpr double ICON_Y = 30;
    static constexpr double ICON_SHIFT = 23;

    void init(const std::string& title, const std::string& value, std::uint32_t color = 0xFFFFFF,
              const TextureEntry* icon = nullptr);

    const std::shared_ptr<platform::canvas::GpuTextField>& titleText() const { return title_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& valueText() const { return value_; }
    const std::shared_ptr<platform::display::Image>& icon() const { return icon_; }

    void dispose() override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> title_;
    std::shared_ptr<platform::canvas::GpuTextField> value_;
    std::shared_ptr<platform::display::Image> icon_;
};

}  // namespace zelvo
