/*
 * Keeps a login button in step with the tournament hub: a start hides it, an end shows it, and a
 * press calls `ShowLoginWait` on the main game object.
 */
#include "gameViews/login/components/FacebookMainLogin.h"

#include "gameViews/GameMain.h"
#include "ui/components/buttons/FacebookLoginMainButton.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

FacebookMainLogin::FacebookMainLogin() : button_(std::make_shared<FacebookLoginMainButton>()) {
    button_->addEventListener(platform::controls::Button::TRIGGERED, [] { GameMain::main()->ShowLoginWait(); });
    addChild(button_);
    auto& hub = TournamentUtils::getInstance();
    // The events report later changes, so a tournament already running must be read here.
    button_->visible(!hub.isStarted());
    started_ = hub.addEventListener(TournamentUtils::TOURNAMENT_STARTED, [this] { button_->visible(false); });
    ended_ = hub.addEventListener(TournamentUtils::TOURNAMENT_ENDED, [this] { button_->visible(true); });
}

// The hub's listeners capture a raw `this`, so they must be gone before the object is, even when
// `dispose` was not called.
FacebookMainLogin::~FacebookMainLogin() { stopListening(); }

void FacebookMainLogin::stopListening() {
    auto& hub = TournamentUtils::getInstance();
    hub.removeEventListener(started_);
    hub.removeEventListener(ended_);
    started_ = ended_ = 0;
}

void FacebookMainLogin::dispose() {
    stopListening();
    Sprite::dispose();
}

}  // namespace zelvo
