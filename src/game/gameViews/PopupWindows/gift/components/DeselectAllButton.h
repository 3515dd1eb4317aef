#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// "Deselect All" of the free-silver window: the middle button skins with the label in Arial 13,
// white, light grey while disabled.
class DeselectAllButton : public BaseButton {
public:
    static constexpr std::uint32_t LABEL_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t DISABLED_LABEL_COLOR = 0xCCCCCC;

protected:
    void init() override;
    LabelLook labelLook() const override;
};

}  // namespace zelvo
