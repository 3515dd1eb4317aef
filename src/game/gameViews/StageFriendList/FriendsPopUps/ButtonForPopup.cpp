/*
 * Gives a popup button its whole look at construction: atlas, stretch rectangle and size go in
 * before `initClass` takes the pictures, the label's text and style after it.
 */
#include "gameViews/StageFriendList/FriendsPopUps/ButtonForPopup.h"

#include "platform/display/Rectangle.h"
#include "utils/globals/InterfaceColors.h"
#include "utils/globals/ShowLoadPath.h"

namespace zelvo {

ButtonForPopup::ButtonForPopup(double width, const std::string& text) {
    atlas(ATLAS);
    scaleRectangle(platform::display::Rectangle(10, 10, 10, 10));
    currentWidth(width);
    currentHeight(HEIGHT);
    initClass(ShowLoadPath::scaledButton());
    // `this->` is needed because the parameter hides the method of the same name.
    this->text(text);
    fontSize(11);
    fontBold(true);
    fontWidth(width);
    fontHalign("center");
    fontY(6);
    fontColor(InterfaceColors::MiniButton());
    fontFilters(InterfaceColors::MiniButtonFilters());
}

}  // namespace zelvo
