#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zelvo {

// The login component. Here: its screen state and its view; the login screens and the logins
// grow around them.
class CLoginComponent {
public:
    static constexpr const char* LOGIN_STATE = "login";

    CLoginComponent() : view_(std::make_shared<platform::display::Sprite>()) {}

    // Sets the state "login": the login screen.
    void ShowLoginScreen() { state_ = LOGIN_STATE; }
    const std::string& state() const { return state_; }
    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }

private:
    std::shared_ptr<platform::display::Sprite> view_;
    std::string state_;
};

}  // namespace zelvo
