#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/login/state/BaseState.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class FacebookButton;
class LinkButton;

// The login screen: the title picture with the social-login button under it, centred 40 px above
// the middle of the design stage, and the "Play as guest" link near the bottom. While the
// social-network login runs, a spinner stands in the button's place.
class LoginState : public BaseState {
public:
    static constexpr const char* FACEBOOK_LABEL = "Login with Facebook";
    static constexpr const char* GUEST_LABEL = "Play as guest";
    static constexpr double ABOVE_MIDDLE = 40;
    static constexpr double BUTTON_GAP = 10;
    static constexpr double SPINNER_DOWN = 50;
    static constexpr double LINK_BOTTOM = 20;
    static constexpr double LINK_SIZE = 19;
    static constexpr std::uint32_t LINK_COLOR = 0xC7812C;

    using BaseState::BaseState;

    // Gives the button back, whatever the outcome: the callback of the social-network login.
    void activateBase(bool error = false);

    const std::shared_ptr<platform::display::Sprite>& group() const { return group_; }
    const std::shared_ptr<FacebookButton>& button() const { return button_; }
    const std::shared_ptr<LinkButton>& guestLink() const { return guestLink_; }

    void dispose() override;

protected:
    void init() override;

private:
    void onFacebook();
    void onGuest();

    std::shared_ptr<platform::display::Sprite> group_;
    std::shared_ptr<FacebookButton> button_;
    std::shared_ptr<LinkButton> guestLink_;
};

}  // namespace zelvo
