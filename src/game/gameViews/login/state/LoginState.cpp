/*
 * Lays out the login screen and passes its two choices to the model. The social button gives way
 * to the spinner until `activateBase`, run from the login's callback, restores it. The guest link
 * changes the model's state instead, which makes the view replace this screen.
 */
#include "gameViews/login/state/LoginState.h"

#include "gameViews/login/MLoginComponent.h"
#include "ui/components/buttons/FacebookButton.h"
#include "ui/components/buttons/LinkButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

namespace pj = platform::json;

void LoginState::init() {
    group_ = std::make_shared<platform::display::Sprite>();
    // Without the title picture the column is as wide as the button's constant and the height
    // stays 0, so the button lands at y = 10; under a picture 200 high it lands at 210.
    double headHeight = 0;
    double headWidth = FacebookButton::WIDTH;
    if (auto head = MainTextureUI::createImgByName(MainTextureUI::LOGIN_HEAD)) {
        headHeight = head->height();
        headWidth = head->width();
        group_->addChild(head);
    }
    button_ = std::make_shared<FacebookButton>();
    button_->label(FACEBOOK_LABEL);
    button_->x((headWidth - button_->width()) / 2);
    button_->y(headHeight + BUTTON_GAP);
    button_->addEventListener(platform::controls::Button::TRIGGERED, [this] { onFacebook(); });
    group_->addChild(button_);
    // The group is centred after its children are added, because its size depends on them.
    group_->x(centreX() - group_->width() / 2);
    group_->y(centreY() - group_->height() / 2 - ABOVE_MIDDLE);
    addChild(group_);

    guestLink_ = std::make_shared<LinkButton>();
    guestLink_->init(GUEST_LABEL, pj::Json{{"up", {{"size", LINK_SIZE}, {"color", LINK_COLOR}, {"underline", true}}},
                                           {"over", {{"size", LINK_SIZE}, {"color", LINK_COLOR}, {"underline", false}}}});
    guestLink_->x(centreX() - guestLink_->width() / 2);
    guestLink_->y(InterfaceVars::progectHeight() - (LINK_BOTTOM + guestLink_->height()) - guestLink_->height());
    guestLink_->addEventListener(LinkButton::TRIGGERED, [this] { onGuest(); });
    addChild(guestLink_);
}

void LoginState::onFacebook() {
    button_->isEnabled(false);
    showSpinner(*group_, button_->x() + button_->width() / 2, button_->y() + SPINNER_DOWN);
    button_->visible(false);
    // A strong reference in the callback would keep the screen alive for as long as the login
    // holds that callback.
    const std::weak_ptr<LoginState> self = std::static_pointer_cast<LoginState>(shared_from_this());
    model()->FacebookLogin([self](bool failed) {
        if (auto me = self.lock()) me->activateBase(failed);
    });
}

void LoginState::activateBase(bool /*error*/) {
    // `dispose` empties the pointer, so a late callback on a screen that is disposed but still
    // referenced ends here.
    if (!button_) return;
    button_->isEnabled(true);
    button_->visible(true);
    removeSpinner();
}

void LoginState::onGuest() {
    // The view replaces this screen: keep it to the end of its own handler.
    auto keep = shared_from_this();
    model()->ChangeState(MLoginComponent::ENTER_NAME);
}

void LoginState::dispose() {
    button_.reset();
    guestLink_.reset();
    group_.reset();
    BaseState::dispose();
}

}  // namespace zelvo
