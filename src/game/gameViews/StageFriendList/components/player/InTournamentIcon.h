#pragma once

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

// A player row's tournament place badge: the flat cube (the gold one hovered and pressed) with
// the place label in "Arial" 10, 0xA2614E, bold but while pressed, on an invisible 25 x 25 skin.
// It plays no button sounds; its owner sets the label.
class InTournamentIcon : public BaseButton {
public:
    static constexpr double SIZE = 25;
    static constexpr std::uint32_t LABEL_COLOR = 0xA2614E;

    InTournamentIcon();

protected:
    void init() override;
    std::shared_ptr<DisplayObject> upSkinTemplate() override { return invisibleSkin(); }
    std::shared_ptr<DisplayObject> downSkinTemplate() override { return invisibleSkin(); }
    std::shared_ptr<DisplayObject> hoverSkinTemplate() override { return invisibleSkin(); }
    std::shared_ptr<DisplayObject> disabledSkinTemplate() override { return invisibleSkin(); }
    LabelLook labelLook() const override;
    platform::canvas::TextFormat downLabelFormat() override;

private:
    static std::shared_ptr<DisplayObject> invisibleSkin();
};

}  // namespace zelvo
