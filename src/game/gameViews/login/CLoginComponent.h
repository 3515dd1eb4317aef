#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

class LoginView;

// The login component, in its least form until the login screens land: a view that shows nothing
// but the full-screen loading state, and logins that answer at once, as failed ones, without
// sending anything.
class CLoginComponent : public GameController {
public:
    using Callback = std::function<void(bool isError)>;
    static constexpr const char* LOGIN_STATE = "login";

    CLoginComponent();

    const std::shared_ptr<LoginView>& view() const { return view_; }
    // Sets the state "login": the login screen.
    void ShowLoginScreen() { state_ = LOGIN_STATE; }
    const std::string& state() const { return state_; }
    void ShowLoadingState();
    // Calls back once; here always with an error.
    virtual void FacebookLogin(Callback callback);
    virtual void ReLogin(Callback callback, bool isReload);

    void dispose() override;

private:
    std::shared_ptr<LoginView> view_;
    std::string state_;
};

}  // namespace zelvo
