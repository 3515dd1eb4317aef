/*
 * Lays out an icon, a title that can grow in height, and a line below it with a picture and a
 * name. createText builds all but the picture, and text and opponentAvatar call it with an empty
 * name if it has not run yet. The line's position is computed at each call, so the title has to be
 * set before the picture.
 */
#include "gameViews/StageFriendList/FriendsPopUps/inChainComponent.h"

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {

std::shared_ptr<GpuTextField> grayText(double width, const std::string& text) {
    auto field = std::make_shared<GpuTextField>(width, 16, text);
    InterfaceVars::setTextFieldStyle(*field, InterfaceVars::MAIN_GRAY_TEXT);
    field->touchable(false);
    return field;
}

}  // namespace

void inChainComponent::createText(const std::string& name) {
    if (!icon_) {
        icon_ = MainTextureUI::createImgByName(MainTextureUI::CHAIN_SMALL_ICON);
        if (icon_) {
            icon_->width(ICON_WIDTH);
            icon_->height(ICON_HEIGHT);
            icon_->touchable(false);
            addChild(icon_);
        }
    }
    // The icon is kept across calls, but the title and the name line are made anew, so the name
    // must be given again through text().
    if (title_) title_->removeFromParent();
    title_ = grayText(TITLE_WIDTH, TITLE + name);
    // Has to be set before lineY() reads the title's height for the name line below.
    title_->autoSize(platform::canvas::TextFieldAutoSize::Vertical);
    title_->x(TEXT_X);
    addChild(title_);
    if (name_) name_->removeFromParent();
    name_ = grayText(NAME_MAX_WIDTH, "");
    // The picture's place comes first, then a 4 px gap: 36 + 20 + 4 = 60.
    name_->x(TEXT_X + AVATAR_SIZE + 4);
    name_->y(lineY());
    addChild(name_);
}

// With the title at y 0 and 16 high the line is at 14; a title wrapped to a height of 30 moves it
// to 28.
double inChainComponent::lineY() const { return title_ ? title_->y() + title_->height() - 2 : 0; }

void inChainComponent::text(const std::string& name) {
    if (!name_) createText("");
    // The whole name is written first, so the shortening starts from it and not from an earlier
    // cut.
    name_->text(name);
    StringUtils::cutTextField(name_.get(), NAME_MAX_WIDTH);
}

void inChainComponent::opponentAvatar(const std::string& url) {
    if (!name_) createText("");
    if (avatar_) {
        avatar_->removeFromParent();
        avatar_->dispose();
    }
    avatar_ = std::make_shared<ExternalResourceImage>();
    avatar_->scaledWidth(AVATAR_SIZE);
    avatar_->scaledHeight(AVATAR_SIZE);
    avatar_->touchable(false);
    avatar_->x(TEXT_X);
    avatar_->y(lineY());
    addChild(avatar_);
    avatar_->init(url, true);
}

// The picture is disposed explicitly, as when opponentAvatar replaces it; the other references are
// just dropped before the base class cleans up.
void inChainComponent::dispose() {
    if (avatar_) avatar_->dispose();
    avatar_.reset();
    title_.reset();
    name_.reset();
    icon_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
