/*
 * Draws the skins of a list entry and sets the look of its label. The position given at
 * construction picks the rounded corners; the up skin has one fill, while down and hover share
 * another.
 */
#include "gameViews/menu/bottom/left/MenuItem.h"

#include "ui/components/draw/RectangleDrawer.h"

namespace zelvo {

MenuItem::MenuItem(int itemPosition, MenuItemData data) : itemPosition_(itemPosition), data_(std::move(data)) {}

void MenuItem::init() {
    // The base set-up runs first; the left alignment and the offset are put on top of it.
    BaseButton::init();
    horizontalAlign(platform::controls::HorizontalAlign::Left);
    labelOffsetX(LABEL_X);
}

// Each call makes a new rectangle, so the states do not share a display object. A position other
// than top or bottom is drawn as CENTER with radius 0.
std::shared_ptr<platform::display::DisplayObject> MenuItem::drawn(std::uint32_t fill) const {
    auto rectangle = std::make_shared<RectangleDrawer>();
    rectangle->lineThickness(1);
    rectangle->lineColor(BORDER);
    // The middle position has square corners.
    const bool rounded = itemPosition_ == RectangleDrawer::ROUND_TYPE_TOP || itemPosition_ == RectangleDrawer::ROUND_TYPE_BOTTOM;
    rectangle->round(rounded ? RADIUS : 0);
    rectangle->roundType(rounded ? itemPosition_ : RectangleDrawer::ROUND_TYPE_CENTER);
    rectangle->init(fill, WIDTH, HEIGHT);
    return rectangle;
}

std::shared_ptr<platform::display::DisplayObject> MenuItem::upSkinTemplate() { return drawn(FILL_UP); }
std::shared_ptr<platform::display::DisplayObject> MenuItem::downSkinTemplate() { return drawn(FILL_ACTIVE); }
std::shared_ptr<platform::display::DisplayObject> MenuItem::hoverSkinTemplate() { return drawn(FILL_ACTIVE); }
// Never disabled: the up picture stands in.
std::shared_ptr<platform::display::DisplayObject> MenuItem::disabledSkinTemplate() { return nullptr; }

BaseButton::LabelLook MenuItem::labelLook() const {
    // Down and hover have the same fill, so the pressed label colour is what tells them apart.
    return {"Arial", 17, false, platform::canvas::TextAlign::Left, LABEL, LABEL, LABEL_PRESSED, LABEL};
}

}  // namespace zelvo
