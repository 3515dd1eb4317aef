/*
 * Runs the store button's picture carousel as a loop: buildCarousel fills pictures_, comeIn slides
 * one in, a timer calls goOut, and goOut's end advances index_ and calls comeIn again. Two
 * listeners restart the work, one for a missing current player and one for changed talismans.
 * Their sources are held weakly, with a listener id of 0 meaning not listening. clearCarousel has
 * to run before a rebuild, because buildCarousel appends to pictures_.
 */
#include "gameViews/TopButtonPanel/StoreButton.h"

#include "platform/display/Director.h"
#include "platform/display/Tween.h"
#include "utils/WeakSelf.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/ResourcesVO.h"
#include "ui/components/images/ExternalImage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

namespace pd = platform::display;

const BaseButton::Skin& StoreButton::BASE_SKIN() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const Skin skin{MainTextureUI::sGameTopmenuStoreOn, MainTextureUI::sGameTopmenuStorePr,
                           MainTextureUI::sGameTopmenuStoreOver, MainTextureUI::sGameTopmenuStoreOn};
    return skin;
}
const BaseButton::Skin& StoreButton::TOURNAMENT_SKIN() {
    static const Skin skin{MainTextureUI::BUTTON_TOURNAMENT_STORE_ON, MainTextureUI::BUTTON_TOURNAMENT_STORE_DOWN,
                           MainTextureUI::BUTTON_TOURNAMENT_STORE_HOVER, MainTextureUI::BUTTON_TOURNAMENT_STORE_ON};
    return skin;
}

StoreButton::StoreButton() : carousel_(std::make_shared<pd::Sprite>()) {
    carousel_->x(40);
    carousel_->y(30);
    // The pictures lie over the button and must not take its touches.
    carousel_->touchable(false);
    addChild(carousel_);
}

StoreButton::~StoreButton() {
    wait_.cancel();
    releasePlayer();
    releaseResources();
}

void StoreButton::initCarousel() { buildCarousel(); }

// Without a current player it only registers listenPlayer, whose handler calls back here.
// Talismans without an image are left out, so there may be fewer pictures than talismans.
void StoreButton::buildCarousel() {
    if (disposed()) return;
    const auto& storage = GameStorage::getInstance().playerStorage();
    const auto& player = storage->current();
    if (!player) {
        listenPlayer();
        return;
    }
    const auto resources = player->resources();
    if (!resources) return;
    for (const auto& talisman : resources->available_talismans()) {
        if (talisman.image.empty()) continue;
        auto picture = std::make_shared<ExternalImage>();
        // goOut takes a picture off the stage and comeIn shows the same object again a round
        // later, so disposal is left to clearCarousel.
        picture->autoDispose(false);
        picture->optimized(false);
        picture->init(talisman.image, true);
        pictures_.push_back(std::move(picture));
    }
    index_ = 0;
    if (!pictures_.empty()) comeIn();
    // Once: the update builds the carousel again, which listens anew.
    releaseResources();
    resources_ = resources->weak_from_this();
    talismans_ = resources->addEventListener(ResourcesVO::AVAILABLE_TALISMAN_UPDATED, whileAlive(*this, [this] {
        releaseResources();
        updating_ = true;
        clearCarousel();
        buildCarousel();
        updating_ = false;
    }));
}

void StoreButton::listenPlayer() {
    // At most one listener at a time, however often the build finds no player.
    if (playerInit_) return;
    auto storage = GameStorage::getInstance().playerStorage();
    storage_ = storage;
    playerInit_ = storage->addEventListener(PlayerStorage::PLAYER_CURRENT_INIT, whileAlive(*this, [this] {
        // Released first so that a rebuild that still finds no player can register again; with the
        // id still set, listenPlayer would return at once.
        releasePlayer();
        buildCarousel();
    }));
}

// The id is cleared even when the storage is already gone, which lets listenPlayer register anew.
void StoreButton::releasePlayer() {
    if (auto storage = storage_.lock(); storage && playerInit_) storage->removeEventListener(playerInit_);
    playerInit_ = 0;
    storage_.reset();
}

void StoreButton::releaseResources() {
    if (auto resources = resources_.lock(); resources && talismans_) resources->removeEventListener(talismans_);
    talismans_ = 0;
    resources_.reset();
}

void StoreButton::clearCarousel() {
    // Stops the rest period first, so no goOut starts on a picture about to be disposed.
    wait_.cancel();
    auto* director = pd::Director::current();
    for (const auto& picture : pictures_) {
        // The tweens must go before pictures_ is emptied: goOut's completion takes a remainder by
        // pictures_.size(), which must not be zero.
        if (director) director->juggler().removeTweens(picture);
        picture->removeFromParent();
        picture->dispose();
    }
    pictures_.clear();
    carousel_->removeChildren();
    shown_.reset();
    index_ = 0;
}

// Starts the picture 20 above its resting place and transparent, then slides it to y 0 while
// fading it in. Without pictures or a director nothing starts.
void StoreButton::comeIn() {
    auto* director = pd::Director::current();
    if (pictures_.empty() || !director) return;
    shown_ = pictures_[static_cast<std::size_t>(index_)];
    shown_->y(-20);
    shown_->alpha(0);
    carousel_->addChild(shown_);
    auto tween = std::make_shared<pd::Tween>(shown_, SLIDE_SECONDS);
    tween->animate("y", 0).fadeTo(1);
    // A single picture stays; several take turns.
    if (pictures_.size() > 1)
        tween->onComplete(whileAlive(*this, [this] { wait_ = platform::core::TimeoutHandle(REST_MS, whileAlive(*this, [this] { goOut(); })); }));
    director->juggler().add(tween);
}

void StoreButton::goOut() {
    auto* director = pd::Director::current();
    if (!shown_ || !director) return;
    auto tween = std::make_shared<pd::Tween>(shown_, SLIDE_SECONDS);
    tween->animate("y", 20).fadeTo(0);
    tween->onComplete(whileAlive(*this, [this] {
        if (shown_) shown_->removeFromParent();
        // Wraps round: with three pictures, index 2 goes to (2 + 1) % 3 = 0.
        index_ = (index_ + 1) % static_cast<int>(pictures_.size());
        comeIn();
    }));
    director->juggler().add(tween);
}

// Pictures and listeners are released before the base class is disposed; a repeated call does
// nothing.
void StoreButton::dispose() {
    if (disposed()) return;
    clearCarousel();
    releasePlayer();
    releaseResources();
    BaseButton::dispose();
}

}  // namespace zelvo
