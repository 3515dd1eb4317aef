#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class FacebookLoginMainButton;

// The guest's social-network login button on the game screen: a press starts the in-game login
// of the game screen. The button is hidden while a tournament runs. Disposing it stops its
// listening to the tournament hub.
class FacebookMainLogin : public platform::display::Sprite {
public:
    FacebookMainLogin();
    ~FacebookMainLogin() override;

    const std::shared_ptr<FacebookLoginMainButton>& button() const { return button_; }
    void dispose() override;

private:
    void stopListening();

    std::shared_ptr<FacebookLoginMainButton> button_;
    platform::core::ListenerId started_ = 0;
    platform::core::ListenerId ended_ = 0;
};

}  // namespace zelvo
