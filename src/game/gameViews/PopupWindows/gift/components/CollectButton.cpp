/*
 * Sets up a purple Collect button of a given size and label in two steps: the constructor stores
 * the values, and build() applies them.
 */
#include "gameViews/PopupWindows/gift/components/CollectButton.h"

#include "platform/display/Rectangle.h"
#include "utils/globals/InterfaceColors.h"
#include "utils/globals/ShowLoadPath.h"

namespace zelvo {

// Use this instead of the constructor, which leaves the button without pictures and text.
std::shared_ptr<CollectButton> CollectButton::create(double width, double height, const std::string& label) {
    auto button = std::make_shared<CollectButton>(width, height, label);
    button->build();
    return button;
}

CollectButton::CollectButton(double width, double height, std::string label)
    : width_(width), height_(height), label_(std::move(label)) {}

void CollectButton::build() {
    atlas(ATLAS);
    scaleRectangle(platform::display::Rectangle(10, 10, 35, 25));
    currentWidth(width_);
    currentHeight(height_);
    // Atlas, slice grid and size are set before the pictures are handed over, the label after
    // them.
    initClass(ShowLoadPath::middlePurpleButton());
    text(label_);
    fontSize(14);
    fontBold(true);
    fontWidth(width_);
    fontHalign("center");
    fontY(10);
    fontColor(InterfaceColors::WhiteButton());
}

}  // namespace zelvo
