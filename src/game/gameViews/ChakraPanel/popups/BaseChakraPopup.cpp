/*
 * Builds a fixed-size window from a chakra record and hands the press of its close button to a
 * callback set from outside. initClass lays the parts out back to front, and closeClick reports
 * the press without removing anything itself. The popup's owner is expected to take it down from
 * that callback, so the closing path must survive the popup being disposed in the middle of it.
 */
#include "gameViews/ChakraPanel/popups/BaseChakraPopup.h"

#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Scale9Image.h"
#include "storage/chakra/ChakraVO.h"
#include "ui/components/buttons/SmallWindowCloseButton.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

void BaseChakraPopup::initClass(const std::shared_ptr<ChakraVO>& chakra) {
    chakra_ = chakra;
    // Without the background picture the popup still opens, just with no frame behind its parts.
    if (auto back = MainTextureUI::Scale9ImageByName(MainTextureUI::PEOPLE_POPUP)) {
        back->width(mCurrentWidth);
        back->height(mCurrentHeight);
        background_ = back;
        addChild(back);
    }
    close_ = std::make_shared<SmallWindowCloseButton>();
    close_->x(mCurrentWidth - 33);
    close_->y(5);
    // The listener holds the popup weakly because the popup owns the button; a shared pointer here
    // would keep both alive. The locked pointer also keeps the popup alive until closeClick
    // returns.
    std::weak_ptr<BaseChakraPopup> weak = weakSelf(*this);
    closeListener_ = close_->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (auto self = weak.lock()) self->closeClick();
    });
    addChild(close_);
    // A null chakra leaves the background and the close button; the picture and both texts stay
    // null.
    if (!chakra) return;

    picture_ = std::make_shared<ExternalResourceImage>();
    // The texture stays in the picture cache for the panel's entries.
    picture_->autoDispose(false);
    picture_->init(chakra->icon_image(), true);
    picture_->x(18);
    picture_->y(20);
    addChild(picture_);

    name_ = std::make_shared<GpuTextField>(200, 30, "", platform::canvas::Fonts::TITLE);
    InterfaceVars::setTextFieldStyle(*name_, InterfaceVars::POPUP_CHAKRAS_FONT);
    name_->color(chakra->color());
    name_->x(75);
    name_->y(33);
    StringUtils::fitText(name_.get(), chakra->name());
    addChild(name_);

    description_ = std::make_shared<GpuTextField>(282, 187, "", platform::canvas::Fonts::ARIAL, 15,
                                                  DESCRIPTION_COLOR);
    description_->hAlign(platform::canvas::TextAlign::Left);
    description_->vAlign(platform::canvas::VerticalAlign::Top);
    description_->autoScale(false);
    description_->touchable(false);
    description_->x(24);
    description_->y(83);
    StringUtils::fitText(description_.get(), chakra->description());
    addChild(description_);
}

void BaseChakraPopup::closeClick() {
    // The callback may dispose this popup, which clears mCloseEvent, so a copy is run rather than
    // the member itself.
    if (auto callback = mCloseEvent) callback();
}

void BaseChakraPopup::dispose() {
    mCloseEvent = nullptr;
    if (close_ && closeListener_) close_->removeEventListener(closeListener_);
    closeListener_ = 0;
    if (close_) close_->dispose();
    close_.reset();
    background_.reset();
    picture_.reset();
    name_.reset();
    description_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
