/*
 * Builds a bubble with background and text on construction and adds the picture later, when
 * chakra() is called. Both paths end in layout(), which computes positions from the background's
 * size and fixed slot sizes, so the text does not move when an icon appears.
 */
#include "gameViews/StageFriendList/components/Notification/ChakraNotification.h"

#include <cmath>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "storage/chakra/ChakraVO.h"
#include "storage/chakra/Helper.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

namespace pc = platform::canvas;

// During construction the virtual calls resolve to this class, so overrides in a derived class
// would not run here.
ChakraNotification::ChakraNotification() { initClass(platform::json::Json::object()); }

void ChakraNotification::initClass(const platform::json::Json& /*settings*/) {
    createBack();
    createIcon();
    createText();
    layout();
}

void ChakraNotification::createBack() { back_ = addBackground(); }

// The icon waits for `chakra`.
void ChakraNotification::createIcon() {}

void ChakraNotification::createText() {
    text_ = std::make_shared<pc::GpuTextField>(TEXT_WIDTH, TEXT_HEIGHT, TEXT);
    InterfaceVars::setTextFieldStyle(*text_, InterfaceVars::NOTIFICATION3);
    // Set after the shared style, so that it has the last word on the weight.
    text_->bold(false);
    addChild(text_);
}

void ChakraNotification::chakra(std::int32_t chakra_id) {
    // Released before the lookup, so an unknown id also removes the picture of the previous
    // chakra.
    release(icon_);
    const auto definition = Helper::GetOldChakraById(chakra_id);
    if (!definition) return;
    icon_ = std::make_shared<ExternalResourceImage>();
    icon_->scaledWidth(ICON_SIZE);
    icon_->scaledHeight(ICON_SIZE);
    icon_->touchable(false);
    icon_->init(definition->icon_image(), true);
    // Under the text, which overlaps it.
    addChildAt(icon_, back_ ? 1 : 0);
    if (text_) text_->color(definition->color());
    layout();
}

// The text stands where the icon's slot puts it, also while no icon shows.
void ChakraNotification::layout() {
    const double backHeight = back_ ? back_->height() : 0;
    const double backWidth = back_ ? back_->width() : 0;
    // Centres icon and text as one block, 60 - 5 + 50 = 105 wide. On a background of 125 x 80 the
    // icon stands at 10, 10 and the text at 65, 25.
    const double iconX = std::round((backWidth - (ICON_SIZE - TEXT_OVERLAP + TEXT_WIDTH)) / 2);
    const double iconY = std::round((backHeight - ICON_SIZE) / 2);
    if (icon_) {
        icon_->x(iconX);
        icon_->y(iconY);
    }
    if (text_) {
        text_->x(std::round(iconX + ICON_SIZE - TEXT_OVERLAP));
        text_->y(std::round(iconY + TEXT_DROP));
    }
}

void ChakraNotification::dispose() {
    release(icon_);
    release(text_);
    release(back_);
    NotificationProto::dispose();
}

}  // namespace zelvo
