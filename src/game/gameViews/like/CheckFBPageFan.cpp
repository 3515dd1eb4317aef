/*
 * Finds out whether the player has already liked and shared, sets the model's flags and then
 * initialises the model. `execute` goes on to `proceed` at once or leaves that to a one-shot
 * listener for the player; `proceed` reaches `finish` directly or from the social network's
 * answer. The model and the player storage are held weakly, so each use has to lock them first.
 */
#include "gameViews/like/CheckFBPageFan.h"

#include "Zelvo.h"
#include "gameViews/GameMain.h"
#include "gameViews/like/LikeProgressModel.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/Facebook/FacebookConnect.h"

namespace zelvo {

CheckFBPageFan::CheckFBPageFan(std::shared_ptr<LikeProgressModel> model, int delay, std::vector<std::string> after)
    : Command(delay, NAME, false, std::move(after)), model_(std::move(model)) {}

std::weak_ptr<CheckFBPageFan> CheckFBPageFan::weakSelf() {
    // `shared_from_this` requires the command to be owned by a `shared_ptr` already, so this
    // cannot be called from the constructor.
    return std::static_pointer_cast<CheckFBPageFan>(shared_from_this());
}

void CheckFBPageFan::execute() {
    const auto storage = GameStorage::getInstance().playerStorage();
    if (storage->current()) {
        proceed();
        return;
    }
    // A second run while still waiting must not add another listener, which would call `proceed`
    // twice.
    if (playerInit_) return;
    storage_ = storage;
    auto weak = weakSelf();
    playerInit_ = storage->addEventListener(PlayerStorage::PLAYER_CURRENT_INIT, [weak] {
        const auto self = weak.lock();
        if (!self || self->disposed()) return;
        // The listener is removed before `proceed`, so later player events do not repeat the
        // check; the zeroed id marks that nothing is awaited.
        if (const auto shown = self->storage_.lock()) shown->removeEventListener(self->playerInit_);
        self->playerInit_ = 0;
        self->proceed();
    });
}

void CheckFBPageFan::proceed() {
    const auto model = model_.lock();
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    if (!model || !player) return;
    const std::int32_t step = player->viralBonusStep();
    if (step == 0) {
        auto* facebook = FacebookConnect::ofApplication();
        // Without the social network the player counts as not having liked, and the widget still
        // gets initialised.
        if (!facebook) {
            model->isPageFan(false);
            finish();
            return;
        }
        auto weak = weakSelf();
        facebook->checkLikeGamePage([weak](bool liked) {
            const auto self = weak.lock();
            // The answer comes through a callback, and the command may have been freed or disposed
            // by then.
            if (!self || self->disposed()) return;
            if (const auto shown = self->model_.lock()) shown->isPageFan(liked);
            self->finish();
        });
        return;
    }
    if (step == 1) {
        model->isPageFan(true);
    } else if (step == 2) {
        model->isPageFan(true);
        model->isPageShare(true);
        if (const auto screen = GameMain::main()) screen->ShowMainInviteButton();
    }
    finish();
}

void CheckFBPageFan::finish() {
    // Initialising may free the widget, which unregisters this command.
    auto keep = shared_from_this();
    if (const auto model = model_.lock()) model->init();
    complete();
}

void CheckFBPageFan::dispose() {
    // A non-zero id means the command still waits for the player, so its listener has to come off
    // the storage.
    if (const auto storage = storage_.lock(); storage && playerInit_) storage->removeEventListener(playerInit_);
    playerInit_ = 0;
    Command::dispose();
}

}  // namespace zelvo
