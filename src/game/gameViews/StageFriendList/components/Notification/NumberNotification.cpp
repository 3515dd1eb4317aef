/*
 * Builds a bubble from a background, a looping icon and a number, then places the icon and number
 * as one centred group. `initClass` runs the steps in order, and any part whose picture is missing
 * stays empty and counts as size 0 in the layout. The icon runs on the director's juggler, so both
 * ways of ending the bubble take it off there.
 */
#include "gameViews/StageFriendList/components/Notification/NumberNotification.h"

#include <cmath>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Director.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/EmbdedMovie.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

namespace pd = platform::display;
namespace pc = platform::canvas;

NumberNotification::~NumberNotification() {
    // A bubble dropped without `dispose` takes its clip off the display clock all the same.
    if (icon_)
        if (auto* director = pd::Director::current()) director->juggler().remove(icon_.get());
}

void NumberNotification::initClass(const platform::json::Json& /*settings*/) {
    createBack();
    createIcon();
    createText();
    // Must follow the three build steps, because it measures the parts they made.
    layout();
}

void NumberNotification::createBack() { back_ = addBackground(); }

void NumberNotification::createIcon() {
    const auto atlas = EmbdedMovie::getTexture(look_.sheet);
    auto frames = atlas ? atlas->getTextures(look_.frames) : std::vector<std::shared_ptr<pd::Texture>>{};
    if (frames.empty()) {
        DebugTrace::write(std::string("row notice: no frames \"") + look_.frames + "\"");
        return;
    }
    icon_ = std::make_shared<pd::MovieClip>(std::move(frames), ICON_FPS);
    icon_->loop(true);
    icon_->touchable(false);
    addChild(icon_);
    if (auto* director = pd::Director::current()) director->juggler().add(icon_);
}

void NumberNotification::createText() {
    // The 10 by 10 box is only a start: auto-sizing fits it to the text, and `layout` reads the
    // resulting size.
    text_ = std::make_shared<pc::GpuTextField>(10, 10, PLACEHOLDER);
    InterfaceVars::setTextFieldStyle(*text_, *look_.style);
    text_->bold(true);
    text_->autoSize(pc::TextFieldAutoSize::BothDirections);
    addChild(text_);
}

void NumberNotification::layout() {
    const double backWidth = back_ ? back_->width() : 0;
    const double backHeight = back_ ? back_->height() : 0;
    const double iconWidth = icon_ ? icon_->width() : 0;
    const double iconHeight = icon_ ? icon_->height() : 0;
    const double textWidth = text_ ? text_->width() : 0;
    // Centres icon, gap and text together. With a background 60 wide, an icon of 20 and a text of
    // 14, left is (60 - 36) / 2 = 12 and the text starts at 12 + 20 + 2 = 34.
    const double left = std::round((backWidth - (iconWidth + TEXT_GAP + textWidth)) / 2);
    const double iconY = look_.iconCentredVertically ? std::round((backHeight - iconHeight) / 2) : 0;
    if (icon_) {
        icon_->x(left);
        icon_->y(iconY);
    }
    if (text_) {
        text_->x(left + iconWidth + TEXT_GAP);
        // The text is centred on the icon's height, not on the background's, so it follows the
        // icon in both vertical modes.
        text_->y(std::round(iconY + (iconHeight - text_->height()) / 2));
    }
}

void NumberNotification::dispose() {
    // A disposed clip leaves the display clock by itself; it is taken off at once too.
    if (icon_)
        if (auto* director = pd::Director::current()) director->juggler().remove(icon_.get());
    release(icon_);
    release(text_);
    release(back_);
    NotificationProto::dispose();
}

}  // namespace zelvo
