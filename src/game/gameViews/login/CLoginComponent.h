#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gameViews/login/MLoginComponent.h"
#include "utils/GameController.h"

namespace zelvo {

class VLoginComponent;

// The login component: logs the player in through the social network or as a named guest, logs
// in again after a long pause, and shows the login, loading and nickname screens. Creating it
// creates its model and its view, which the game screen places.
class CLoginComponent : public GameController {
public:
    using Callback = MLoginComponent::Callback;
    static constexpr const char* LOGIN_STATE = MLoginComponent::LOGIN_STATE;
    static constexpr const char* LOADING_STATE = MLoginComponent::LOADING_STATE;
    static constexpr const char* ENTER_NAME = MLoginComponent::ENTER_NAME;

    CLoginComponent();
    ~CLoginComponent() override;

    const std::shared_ptr<VLoginComponent>& view() const { return view_; }
    const std::shared_ptr<MLoginComponent>& model() const { return model_; }
    const std::string& state() const;

    // Sets the state "login": the login screen.
    void ShowLoginScreen();
    // Sets the state "loading": the loading screen.
    void ShowLoadingState();
    // The social-network login; `callback(failed)`.
    virtual void FacebookLogin(Callback callback);
    // Sends the login request again with the current social-network token; `isReload` marks the
    // re-login after a long pause.
    virtual void ReLogin(Callback callback, bool isReload = false);

    // Does nothing: the view goes with the game screen's root, and a login under way still ends.
    void dispose() override {}

private:
    std::shared_ptr<MLoginComponent> model_;
    std::shared_ptr<VLoginComponent> view_;
};

}  // namespace zelvo
