/*
 * Turns arrow clicks, drags and player events into a row position, and fills the list page by
 * page. Clicks and drags change `step_` and then go through `updateAfterChangeStep`, which clamps
 * it, loads more at the end, starts the move and sets the arrows. Players fetched from the social
 * network are put into the player storage and not straight into the list; rows for them come
 * through the storage's event and `onPlayersAdded`. `dispose` cuts the links to storage, touch,
 * tween and arrows.
 */
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelModel.h"

#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelView.h"
#include "gameViews/StageFriendList/FreandScrollPanel/ScrollArrowButton.h"
#include "gameViews/StageFriendList/lists/IPlayerList.h"
#include "platform/display/Director.h"
#include "platform/display/TouchEvent.h"
#include "platform/display/Tween.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerVO.h"
#include "ui/components/touch/TouchInjector.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/DebugTrace.h"
#include "utils/WeakSelf.h"
#include "utils/connections/serverBridges/PlayerEntry.h"

namespace zelvo {

namespace pd = platform::display;

FreandScrollPanelModel::FreandScrollPanelModel() = default;

FreandScrollPanelModel::~FreandScrollPanelModel() { dispose(); }

void FreandScrollPanelModel::initClass(const std::shared_ptr<FreandScrollPanelView>& view) {
    view_ = view;
    if (listeners_.empty()) initEvents();
}

void FreandScrollPanelModel::listen(const char* type, std::function<void(platform::core::Event&)> handler) {
    const auto& storage = GameStorage::getInstance().playerStorage();
    if (!storage) return;
    // The storage is held weakly beside the id, so `dispose` unsubscribes from this very storage
    // without keeping it alive.
    listeners_.emplace_back(storage, storage->addEventListener(type, std::move(handler)));
}

void FreandScrollPanelModel::initEvents() {
    listen(PlayerStorage::FRIENDS_ADDED, [this](platform::core::Event& e) {
        if (const auto* players = e.dataAs<PlayerList>()) onPlayersAdded(*players);
    });
    listen(PlayerStorage::PLAYER_UPDATE_ONLINE_STATUS, [this](platform::core::Event& e) {
        if (const auto* player = e.dataAs<std::shared_ptr<IPlayer>>()) onOnlineUpdate(*player);
    });
    listen(PlayerStorage::PLAYER_UPDATE_CHAIN_STATUS, [this](platform::core::Event& e) {
        if (const auto* player = e.dataAs<std::shared_ptr<IPlayer>>()) onChainUpdate(*player);
    });
    listen(PlayerStorage::PLAYER_KRITICAL_REMOVED, [this](platform::core::Event& e) {
        if (const auto* player = e.dataAs<std::shared_ptr<IPlayer>>()) onPlayerRemoved(*player);
    });
}

// Also rejects null, and overrides must do the same: the status handlers dereference the player
// right after this check.
bool FreandScrollPanelModel::allowUpdatePlayer(const std::shared_ptr<IPlayer>& player) const {
    return player && player->isFriend();
}

void FreandScrollPanelModel::addButtonUp(const std::shared_ptr<ScrollArrowButton>& button) {
    up_ = button;
    if (up_) up_->buttonClick(whileAlive(*this, [this] { clickButtonUp(); }));
}

void FreandScrollPanelModel::addButtonDown(const std::shared_ptr<ScrollArrowButton>& button) {
    down_ = button;
    if (down_) down_->buttonClick(whileAlive(*this, [this] { clickButtonDown(); }));
}

void FreandScrollPanelModel::addContent(const std::shared_ptr<IPlayerList>& list) {
    content_ = list;
    updateButtons();
    if (_initialized || !content_) return;
    loadContent();
    if (touch_) touch_->dispose();
    touch_.reset();
    if (auto object = std::dynamic_pointer_cast<pd::DisplayObject>(content_)) {
        touch_ = std::make_shared<TouchInjector>(object);
        touch_->blockEvent(true);
        touch_->addEventListener(TouchInjector::ON_DOWN, [this] { dragging_ = true; });
        touch_->addEventListener(TouchInjector::ON_MOVE, [this](platform::core::Event& e) { onDragMove(e); });
        touch_->addEventListener(TouchInjector::ON_UP, [this] { dragging_ = false; });
    }
}

void FreandScrollPanelModel::onDragMove(platform::core::Event& event) {
    if (!dragging_ || dragPause_.pending()) return;
    const auto* touchEvent = event.dataAs<pd::TouchEvent>();
    const auto object = std::dynamic_pointer_cast<pd::DisplayObject>(content_);
    const pd::Touch* touch = touchEvent && object ? touchEvent->getTouch(object.get()) : nullptr;
    if (!touch) return;
    // The callback is empty because just `pending` matters. The pause starts once a touch on the
    // list was found, so other events don't use it up.
    dragPause_ = platform::core::TimeoutHandle(DRAG_PAUSE_MS, [] {});
    // A finger moving down pulls the list towards its top; any other move, also a sideways
    // one, towards its end.
    step_ += touch->globalY() > touch->previousGlobalY() ? DRAG_STEP : -DRAG_STEP;
    updateAfterChangeStep();
}

// Whole rows that fit, rounded down: a height of 260 gives 260 / 52 = 5, and 300 also gives 5.
int FreandScrollPanelModel::visibleRows() const {
    return content_ ? static_cast<int>(content_->listHeight() / mDiscretStep) : 0;
}

int FreandScrollPanelModel::countItems() const { return content_ ? content_->getCountItems() : 0; }

// With 20 rows and 5 visible, step -15 is the end (15 + 5 >= 20) and step -14 is not. A list that
// fits the window is never at its end, so it doesn't trigger paging.
bool FreandScrollPanelModel::atEnd() const {
    const int n = countItems();
    const int v = visibleRows();
    return n > v && -step_ + v >= n;
}

void FreandScrollPanelModel::trace(const std::string& what) const {
    DebugTrace::write(std::string("friends panel: ") + kind() + " " + what + ", step " + std::to_string(step_) +
                      ", rows " + std::to_string(countItems()));
}

// Example: 20 rows, 5 visible, step -12. The down arrow makes it -16, 16 + 5 >= 20 holds, so the
// step becomes -15 and page 2 is loaded.
void FreandScrollPanelModel::updateAfterChangeStep() {
    if (disposed_) return;
    if (step_ > 0) step_ = 0;
    const int n = countItems();
    const int v = visibleRows();
    if (atEnd()) {
        step_ = -(n - v);
        if (!_finishRequests) {
            ++_currentPage;
            // Hidden while nothing lies below; `loadContent` shows it again through
            // `contentUpdate` if the page brings rows.
            if (down_) down_->visible(false);
            loadContent();
            if (disposed_) return;
        }
    }
    // The counts are read again because the load may have added rows. With fewer rows than fit,
    // say 3 in a window of 5, the list goes back to the top.
    if (countItems() < visibleRows()) step_ = 0;
    onMovePosition();
    updateButtons();
    trace("scrolled");
}

void FreandScrollPanelModel::onMovePosition() {
    auto object = std::dynamic_pointer_cast<pd::DisplayObject>(content_);
    if (!object) return;
    auto* director = pd::Director::current();
    if (tween_) {
        // The running move is dropped first, or two tweens would pull the same y to different
        // targets.
        if (director) director->juggler().remove(tween_);
        tween_.reset();
    }
    // Step -4 gives y = -4 * 52 = -208: the list moves up inside the clip.
    const double target = static_cast<double>(step_) * mDiscretStep;
    // Weak pointers, so a waiting completion keeps no list alive. The list is told its new
    // position when the move ends.
    std::weak_ptr<IPlayerList> weakList = content_;
    std::weak_ptr<pd::DisplayObject> weakObject = object;
    auto tween = std::make_shared<pd::Tween>(object, MOVE_FRAMES);
    tween->inFrames(true).animate("y", target).onComplete([weakList, weakObject] {
        auto list = weakList.lock();
        auto shown = weakObject.lock();
        if (list && shown) list->listYPosition(shown->y());
    });
    if (!director) {
        // No frames to run on (a screen without a display framework): arrive at once.
        object->y(target);
        content_->listYPosition(target);
        return;
    }
    tween_ = tween;
    director->juggler().add(tween_);
}

double FreandScrollPanelModel::contentPosition() const {
    auto object = std::dynamic_pointer_cast<pd::DisplayObject>(content_);
    return object ? object->y() : 0;
}

// This can hide the down arrow but never shows it, which is why `clickButtonUp` and
// `contentUpdate` show it first.
void FreandScrollPanelModel::updateButtons() {
    const int n = countItems();
    const int v = visibleRows();
    if (up_) up_->visible(step_ != 0);
    if (n <= v) {
        if (up_) up_->visible(false);
        if (down_) down_->visible(false);
    } else if (atEnd()) {
        if (down_) down_->visible(false);
    }
}

void FreandScrollPanelModel::clickButtonUp() {
    if (down_) down_->visible(true);
    // May overshoot the top: from step -2 this gives 2, which the clamp turns into 0.
    step_ += ARROW_STEP;
    updateAfterChangeStep();
}

void FreandScrollPanelModel::clickButtonDown() {
    step_ -= ARROW_STEP;
    updateAfterChangeStep();
}

void FreandScrollPanelModel::contentUpdate() {
    if (down_) down_->visible(true);
    updateButtons();
}

FreandScrollPanelModel::PlayerList FreandScrollPanelModel::queryProxy() {
    const auto& storage = GameStorage::getInstance().playerStorage();
    return storage ? storage->getPerPage(_currentPage, PER_PAGE, {{"isFriend", true}}) : PlayerList{};
}

void FreandScrollPanelModel::loadContent() {
    const PlayerList page = queryProxy();
    if (page.empty()) {
        // Before the first players arrive an empty page just means waiting for `onPlayersAdded`;
        // afterwards it means the storage has run out, so more are fetched.
        if (_initialized && !_finishRequests) preloadNextItems();
        return;
    }
    if (content_) content_->addUsers(page);
    contentUpdate();
    trace("page " + std::to_string(_currentPage));
}

void FreandScrollPanelModel::preloadNextItems() {
    // One fetch at a time: overlapping fetches would bring the same friends under new ids.
    if (invitableInFlight_) return;
    auto* facebook = FacebookConnect::ofApplication();
    if (!facebook) {
        // With no social network to ask, paging stops for good.
        _finishRequests = true;
        return;
    }
    invitableInFlight_ = true;
    trace("asks the social network");
    std::weak_ptr<FreandScrollPanelModel> weak = weakSelf(*this);
    facebook->getInvitableFriends(PER_PAGE, [weak](const std::shared_ptr<FBFriends>& request) {
        auto self = weak.lock();
        if (!self || self->disposed_) return;
        self->invitableInFlight_ = false;
        PlayerList players;
        const auto& result = request ? request->result() : std::nullopt;
        if (result && result->is_array())
            for (const auto& record : *result)
                if (auto player = PlayerEntry::invitable(record)) players.push_back(std::move(player));
        // Raw records are counted, not the players made from them: 20 records with 3 unusable ones
        // still leave paging open, whereas a missing or non-array result counts as 0 and ends it.
        const std::size_t returned = result && result->is_array() ? result->size() : 0;
        if (returned < static_cast<std::size_t>(PER_PAGE)) self->_finishRequests = true;
        if (const auto& storage = GameStorage::getInstance().playerStorage()) storage->batchAdd(players);
        self->trace("social network answered " + std::to_string(returned) +
                    (self->_finishRequests ? ", finished" : ""));
    });
}

// An empty batch doesn't initialise the panel. The first real one sets the flag before loading, so
// an empty page then leads on to the social network; its players come in through the page query,
// not from the batch.
void FreandScrollPanelModel::onPlayersAdded(const PlayerList& players) {
    if (players.empty()) return;
    if (!_initialized) {
        _initialized = true;
        loadContent();
        return;
    }
    if (content_) content_->addUsers(players);
    contentUpdate();
    trace("added " + std::to_string(players.size()));
}

void FreandScrollPanelModel::onOnlineUpdate(const std::shared_ptr<IPlayer>& player) {
    if (!content_ || !allowUpdatePlayer(player)) return;
    if (player->isOnline())
        content_->setOnlineStatus(player);
    else
        content_->setOfflineStatus(player);
    trace(std::string(player->isOnline() ? "online " : "offline ") + std::to_string(player->id()));
}

void FreandScrollPanelModel::onChainUpdate(const std::shared_ptr<IPlayer>& player) {
    if (!content_ || !allowUpdatePlayer(player)) return;
    if (player->inChain())
        content_->setInChainStatus(player);
    else
        content_->setOutChainStatus(player);
}

void FreandScrollPanelModel::onPlayerRemoved(const std::shared_ptr<IPlayer>& player) {
    if (!content_ || !player) return;
    content_->removePlayer(player);
    content_->reposition();
    // Fewer rows can leave the step past the end, so it is clamped again: 20 rows at step -15 with
    // 5 visible become 19, and the step moves to -14.
    updateAfterChangeStep();
    trace("removed " + std::to_string(player->id()));
}

void FreandScrollPanelModel::isTournament(bool on) {
    if (up_) up_->isTournament(on);
    if (down_) down_->isTournament(on);
}

// A second call returns at once, as happens when the destructor follows an explicit `dispose`. The
// flag also stops a late network answer and `updateAfterChangeStep`.
void FreandScrollPanelModel::dispose() {
    if (disposed_) return;
    disposed_ = true;
    for (const auto& [source, id] : listeners_)
        if (auto storage = source.lock()) storage->removeEventListener(id);
    listeners_.clear();
    if (touch_) touch_->dispose();
    touch_.reset();
    if (tween_)
        if (auto* director = pd::Director::current()) director->juggler().remove(tween_);
    tween_.reset();
    dragPause_.cancel();
    // The view shares the arrows and may keep them longer than the model, so they must let go of
    // its callbacks.
    if (up_) up_->buttonClick(nullptr);
    if (down_) down_->buttonClick(nullptr);
    up_.reset();
    down_.reset();
    content_.reset();
}

}  // namespace zelvo
