/*
 * Turns a social-network or guest login into a login request and acts on the answer.
 * FacebookLogin() stores the SDK's token and authenticateWithServer() sends it, while GuestLogin()
 * sends a name with an empty token. An accepted answer schedules the reading of the player record,
 * then announces the login and sees that the game screen is built, except on a re-login, which
 * leaves the screen alone. Social logins report through the one authCallback_; a guest login
 * carries its own callback through the request.
 */
#include "gameViews/login/MLoginComponent.h"

#include <memory>
#include <utility>

#include "Zelvo.h"
#include "ZelvoScene.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/GameMain.h"
#include "gameViews/like/ShareObject.h"
#include "platform/core/Runtime.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/ReadFlashVars.h"
#include "utils/connections/ResponseEnvelope.h"
#include "utils/connections/serverBridges/ResponseUsers.h"
#include "utils/globals/MainServerVars.h"
#include "utils/sharing/SharingObjectManager.h"

namespace zelvo {

namespace pj = platform::json;
namespace pdev = platform::device;

namespace {

// Requests hold the model weakly, so a pending one does not keep it alive; if it is gone, the
// answer is dropped and no callback runs. The model must already have a shared owner.
std::weak_ptr<MLoginComponent> weakOf(MLoginComponent& model) {
    return std::static_pointer_cast<MLoginComponent>(model.shared_from_this());
}

std::string socialToken() {
    Zelvo* app = Zelvo::zelvo();
    return app && app->facebook() ? app->facebook()->access_token() : std::string();
}

// Sends the login request with the parameters in the order the server reads them.
void sendLogin(const std::string& fbToken, const std::string* username, IServerRequest::OnSuccess onSuccess,
               IServerRequest::OnFail onFail) {
    // Without an application object the request still goes out, with empty texts for what it would
    // have supplied.
    Zelvo* app = Zelvo::zelvo();
    const std::string deviceId = app ? app->device_uid() : std::string();
    const std::string notificationToken = app ? app->notification_token() : std::string();
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::USER_LOGIN);
    request->addParam("platform", app ? app->platform() : std::string())
        .addParam("about_device", "{}")
        .addParam("device_id", deviceId)
        .addParam("fb_token", fbToken);
    if (username) request->addParam("username", *username);
    // The device id stands in for a missing notification token: with id "d1" and no token,
    // push_token is "d1".
    request->addParam("push_token", notificationToken.empty() ? deviceId : notificationToken);
    request->setOnSuccess(std::move(onSuccess)).setOnFail(std::move(onFail));
    request->start();
}

// The player record, `USER_DELAY_MS` after the answer: read in full or, on a re-login, in its
// reduced form; then the welcome chain; then `after`.
void readUserLater(pj::Json user, bool manual, bool withCommands, std::function<void()> after) {
    // The timer owns its copy of the record, since the answer it came from may be gone a second
    // later.
    platform::core::Runtime::get().setTimeout(
        MLoginComponent::USER_DELAY_MS, [user = std::move(user), manual, withCommands, after = std::move(after)] {
            auto handler = std::make_shared<ResponseUsers>();
            if (manual)
                handler->parseResponseManual(user);
            else
                handler->parseResponse(user);
            // The scene is looked up when the timer fires, so one that went away during the wait
            // is simply skipped.
            if (withCommands)
                if (ZelvoScene* scene = ZelvoScene::sZelvoScene()) scene->startCommands();
            // Runs last, so the callback finds the record already read.
            if (after) after();
        });
}

// The game screen's panels, unless they stand already (a login from inside the game, whose
// callback rebuilds the whole screen): building them twice would leave the first ones listening.
void buildGameScreen() {
    auto screen = GameMain::main();
    if (screen->view() && !screen->panelsBuilt()) screen->initClass(ZelvoScene::sZelvoScene());
}

}  // namespace

bool MLoginComponent::ChangeState(const std::string& name) {
    state_ = name;
    // Listeners take the new state from state(), so it is stored before the event goes out.
    dispatchEventWith(ON_STATE_CHANGE);
    return true;
}

void MLoginComponent::callBack(bool failed) {
    // Emptied before the call, so the callback can start another login and the one that login
    // stores is not wiped afterwards. A second outcome finds nothing to call.
    auto callback = std::move(authCallback_);
    authCallback_ = nullptr;
    if (callback) callback(failed);
}

void MLoginComponent::FacebookLogin(Callback next) {
    MainServerVars::start_bonus(nullptr);
    authCallback_ = std::move(next);
    Zelvo* app = Zelvo::zelvo();
    if (!app) {
        callBack(true);
        return;
    }
    pdev::SocialSdk& sdk = app->socialSdk();
    // The SDK's logout is done when the call returns: the new login follows at once.
    if (sdk.isLoggedIn()) sdk.logout();
    const std::weak_ptr<MLoginComponent> self = weakOf(*this);
    sdk.login(Zelvo::READ_PERMISSIONS, [self](pdev::SocialSdk::LoginOutcome outcome) {
        auto me = self.lock();
        if (!me) return;
        // Looked up afresh, as the application object may have gone while the login dialog was
        // open.
        Zelvo* app = Zelvo::zelvo();
        if (outcome != pdev::SocialSdk::LoginOutcome::LoggedIn || !app) {
            me->callBack(true);
            return;
        }
        // Must come before the request: socialToken() reads the token from this object, not from
        // the SDK.
        if (app->facebook()) app->facebook()->access_token(app->socialSdk().accessToken());
        me->authenticateWithServer();
    });
}

void MLoginComponent::authenticateWithServer(Callback callback, bool isRelogin) {
    // An empty callback leaves the stored one in place; that is how the call from FacebookLogin(),
    // made without arguments, still reports to its caller.
    if (callback) authCallback_ = std::move(callback);
    const std::weak_ptr<MLoginComponent> self = weakOf(*this);
    sendLogin(
        socialToken(), nullptr,
        [self, isRelogin](const ResponseEnvelope& answer) {
            if (auto me = self.lock()) me->onAuthenticated(answer, isRelogin);
        },
        [self](const pj::Json&) {
            if (auto me = self.lock()) me->callBack(true);
        });
}

void MLoginComponent::applyShareObject(const pj::Json& data) {
    // An answer without the object leaves the earlier share texts standing.
    if (!pj::isSet(data, "share_object")) return;
    const pj::Json& share = data["share_object"];
    ShareObject::title = pj::readText(share, "title");
    ShareObject::description = pj::readText(share, "description");
    ShareObject::url = pj::readText(share, "url");
    ShareObject::image = pj::readText(share, "image");
    SharingObjectManager::getInstance().getSharingObject("invite_friends", share);
}

void MLoginComponent::applyFlashVars(const pj::Json& data) {
    // The parser is called even when the answer has no flash_vars, and then gets a default Json
    // value.
    if (Zelvo* app = Zelvo::zelvo(); app && app->getFlashVars())
        app->getFlashVars()->parse(pj::isSet(data, "flash_vars") ? data["flash_vars"] : pj::Json());
}

void MLoginComponent::onAuthenticated(const ResponseEnvelope& answer, bool isRelogin) {
    const pj::Json& data = answer.data();
    // An answer without a record is a failed login: the screen gives its button back rather
    // than waiting for ever.
    if (!data.is_object()) {
        callBack(true);
        return;
    }
    // Done before the refusal test, so a refused answer can update the share texts too.
    applyShareObject(data);
    // Refused (`errors`, whatever its value), or accepted without a player to read.
    if (pj::present(data, "errors") || !pj::isSet(data, "user")) {
        callBack(true);
        return;
    }
    // Must be read before the flag is set below, as it also picks the event: the first accepted
    // login sends ON_STATE_CONNECTED, later ones FACEBOOK_LOGIN_SUCCESS.
    const bool first = !_isAlreadyLogged;
    if (first) applyFlashVars(data);
    Callback later;
    // A re-login reports success only after its record is read, about 1,000 ms on; an ordinary
    // login reports at once, before that. Taking the callback out now keeps a login started during
    // the wait from replacing it.
    if (isRelogin) {
        later = std::move(authCallback_);
        authCallback_ = nullptr;
    }
    readUserLater(data["user"], isRelogin, true, [later = std::move(later)] {
        if (later) later(false);
    });
    _isAlreadyLogged = true;
    // The model may go with the screen it clears: keep it for the rest of this answer.
    auto keep = shared_from_this();
    dispatchEventWith(first ? ON_STATE_CONNECTED : FACEBOOK_LOGIN_SUCCESS);
    if (!isRelogin) {
        buildGameScreen();
        callBack(false);
    }
}

void MLoginComponent::GuestLogin(const std::string& name, Callback next) {
    // Fails at once, inside this call and without a request.
    if (name.empty()) {
        if (next) next(true);
        return;
    }
    MainServerVars::start_bonus(nullptr);
    const std::weak_ptr<MLoginComponent> self = weakOf(*this);
    // Both handlers need the callback and only one of them will use it, so they share a single
    // copy.
    auto shared = std::make_shared<Callback>(std::move(next));
    sendLogin(
        "", &name,
        [self, shared](const ResponseEnvelope& answer) {
            if (auto me = self.lock()) me->onGuestAnswer(answer, *shared);
        },
        [self, shared](const pj::Json&) {
            if (self.lock() && *shared) (*shared)(true);
        });
}

void MLoginComponent::onGuestAnswer(const ResponseEnvelope& answer, const Callback& next) {
    const pj::Json& data = answer.data();
    if (!data.is_object()) {
        if (next) next(true);
        return;
    }
    applyShareObject(data);
    if (pj::present(data, "errors") || !pj::isSet(data, "user")) {
        if (next) next(true);
        return;
    }
    applyFlashVars(data);
    // No commands from the timer, because they are started directly below; passing true would
    // start them a second time.
    readUserLater(data["user"], false, false, nullptr);
    auto keep = shared_from_this();
    dispatchEventWith(ON_STATE_CONNECTED);
    buildGameScreen();
    if (ZelvoScene* scene = ZelvoScene::sZelvoScene()) scene->startCommands();
}

}  // namespace zelvo
