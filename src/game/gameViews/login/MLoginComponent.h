#pragma once

#include <functional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/json/Json.h"

namespace zelvo {

class ResponseEnvelope;

// The login component's model: the shown state and the logins. It talks to the social network's
// SDK (through the application object) and sends the login request; a login's outcome goes to the
// authentication callback (true meaning failure), which is dropped once called.
//
// The player record of an accepted login is read 1,000 ms after the answer, whatever becomes of
// the model in the meantime: the wait holds the record and the callback, never the model.
class MLoginComponent : public platform::core::EventDispatcher {
public:
    using Callback = std::function<void(bool failed)>;

    static constexpr const char* LOGIN_STATE = "login";
    static constexpr const char* LOADING_STATE = "loading";
    static constexpr const char* ENTER_NAME = "enter_name";

    static constexpr const char* ON_STATE_CHANGE = "onStateChange";
    static constexpr const char* ON_STATE_CONNECTED = "onStateConnected";
    static constexpr const char* FACEBOOK_LOGIN_SUCCESS = "facebook_login_success";

    // The wait between an accepted answer and the reading of its player record.
    static constexpr std::int64_t USER_DELAY_MS = 1000;

    // Sets the state and announces it (also when it does not change); answers true.
    bool ChangeState(const std::string& name);
    const std::string& state() const { return state_; }

    // The social-network login: the SDK's native login, then the login request with its token.
    void FacebookLogin(Callback next);
    // Sends the login request with the current social-network token; `isRelogin` marks the
    // re-login after a long pause.
    void authenticateWithServer(Callback callback = nullptr, bool isRelogin = false);
    // The guest login under a nickname, sent as typed; `next` hears only of failures.
    void GuestLogin(const std::string& name, Callback next);

    bool isAlreadyLogged() const { return _isAlreadyLogged; }

    // A login answer's `share_object`, when set: the share texts and the "invite_friends" post.
    static void applyShareObject(const platform::json::Json& data);

private:
    void onAuthenticated(const ResponseEnvelope& answer, bool isRelogin);
    void onGuestAnswer(const ResponseEnvelope& answer, const Callback& next);
    // Calls the authentication callback with the outcome and drops it.
    void callBack(bool failed);
    static void applyFlashVars(const platform::json::Json& data);

    std::string state_;
    bool _isAlreadyLogged = false;
    Callback authCallback_;
};

}  // namespace zelvo
