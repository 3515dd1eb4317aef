/*
 * Builds the confirmation window from top to bottom, each part placed from the measured size of
 * the one above: description, avatar, name, button. The order of the steps therefore matters, and
 * a change in one height moves everything below it. Pressing the button only dispatches an event;
 * closing is left to the listener.
 */
#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanView.h"

#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanEvent.h"
#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanModel.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/canvas/Fonts.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

void ConfirmationTalismanView::createComponents() {
    MediumWindowView::createComponents();
    ConfirmationTalismanModel::ViewData data;
    // With data of another type the defaults stay: no player and an empty description.
    if (const auto* given = std::any_cast<ConfirmationTalismanModel::ViewData>(&_windowData)) data = *given;
    // Falls back to the model's 317 when the background reports no width, so the centring below
    // still has a width to work with.
    const double width = backgroundWidth() > 0 ? backgroundWidth() : ConfirmationTalismanModel::WINDOW_WIDTH;

    description_ = std::make_shared<GpuTextField>(DESCRIPTION_WIDTH, DESCRIPTION_HEIGHT, "",
                                                  platform::canvas::Fonts::ARIAL, 22, 0xFFFFFF);
    description_->hAlign(platform::canvas::TextAlign::Center);
    description_->autoScale(false);
    description_->touchable(false);
    description_->x((width - DESCRIPTION_WIDTH) / 2);
    description_->y(DESCRIPTION_Y);
    StringUtils::fitText(description_.get(), data.description);
    addChild(description_);

    // 20 pixels under the description's text, not under its box.
    description_->autoSize(platform::canvas::TextFieldAutoSize::Vertical);
    // With the text ending 54 pixels below y 50, this is 104 and the avatar goes to y 124.
    const double textBottom = description_->y() + description_->height();
    const auto& player = data.player;
    avatar_ = std::make_shared<UserAvatarView>();
    avatar_->setSize(UserAvatarView::BIG_AVATAR_SIZE);
    if (player) avatar_->facebook_id(player->facebook_id());
    // Each step down to the amulet is checked, so a missing player or missing resources gives an
    // avatar with no amulet.
    const auto resources = player ? player->resources() : nullptr;
    avatar_->initClass(player ? player->avatar() : "", resources ? resources->amulet() : nullptr);
    // The size is read only after setSize and initClass have run.
    avatar_->x((width - avatar_->currentWidth) / 2);
    avatar_->y(textBottom + AVATAR_GAP);
    addChild(avatar_);

    name_ = std::make_shared<GpuTextField>(width, 20, "", platform::canvas::Fonts::ARIAL, 14,
                                           NAME_COLOR);
    name_->hAlign(platform::canvas::TextAlign::Center);
    name_->autoScale(false);
    // The height follows the fitted name, and the button's y below is taken from it.
    name_->autoSize(platform::canvas::TextFieldAutoSize::Vertical);
    name_->touchable(false);
    name_->y(avatar_->y() + avatar_->currentHeight + NAME_GAP);
    StringUtils::fitText(name_.get(), player ? player->name() : "", 20);
    addChild(name_);

    ok_ = std::make_shared<BigGoldButton>();
    ok_->label("OK");
    // Comes before the width is read for centring.
    ok_->validate();
    ok_->x((width - ok_->width()) / 2);
    ok_->y(name_->y() + name_->height() + BUTTON_GAP);
    // The listener holds the view weakly, because the button belongs to the view and a strong
    // reference would make a cycle.
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    ok_->addEventListener(BaseButton::TRIGGERED, [weak] {
        auto self = std::static_pointer_cast<ConfirmationTalismanView>(weak.lock());
        if (!self || self->disposed()) return;
        ConfirmationTalismanEvent event(ConfirmationTalismanEvent::OK);
        self->dispatchEvent(event);
    });
    addChild(ok_);
}

void ConfirmationTalismanView::dispose() {
    // Detached before the button is released, so a press can't reach the view during the rest of
    // the cleanup.
    if (ok_) ok_->removeEventListeners(BaseButton::TRIGGERED);
    description_.reset();
    avatar_.reset();
    name_.reset();
    ok_.reset();
    MediumWindowView::dispose();
}

}  // namespace zelvo
