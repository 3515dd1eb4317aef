#pragma once

#include <memory>
#include <string>

#include "ui/components/buttons/BaseButton.h"

namespace zelvo {

class PopupKind;

// One entry of the bottom-left menu: its label and either an address to open or a popup kind.
struct MenuItemData {
    std::string title;
    std::string link;
    const PopupKind* window = nullptr;
};

// A button of the bottom-left menu's list: a 240 x 60 drawn rectangle with a 1-pixel border,
// rounded (radius 5) at the top for the first item, at the bottom for the last of three or more,
// square otherwise; the label in Arial 17, left, 10 pixels in. An item is never disabled.
class MenuItem : public BaseButton {
public:
    static constexpr int WIDTH = 240;
    static constexpr int HEIGHT = 60;
    static constexpr int RADIUS = 5;
    static constexpr double LABEL_X = 10;
    static constexpr std::uint32_t BORDER = 0xEAAA8D;
    static constexpr std::uint32_t FILL_UP = 0xFDE4C8;
    static constexpr std::uint32_t FILL_ACTIVE = 0xFDF5E9;
    static constexpr std::uint32_t LABEL = 0x5D3A2A;
    static constexpr std::uint32_t LABEL_PRESSED = 0xCC0000;

    // `itemPosition` is one of RectangleDrawer's corner types.
    MenuItem(int itemPosition, MenuItemData data);

    const MenuItemData& data() const { return data_; }
    int itemPosition() const { return itemPosition_; }

protected:
    void init() override;
    std::shared_ptr<DisplayObject> upSkinTemplate() override;
    std::shared_ptr<DisplayObject> downSkinTemplate() override;
    std::shared_ptr<DisplayObject> hoverSkinTemplate() override;
    std::shared_ptr<DisplayObject> disabledSkinTemplate() override;
    LabelLook labelLook() const override;

private:
    std::shared_ptr<DisplayObject> drawn(std::uint32_t fill) const;

    int itemPosition_;
    MenuItemData data_;
};

}  // namespace zelvo
