/*
 * Runs the chat with the chain partner: it routes incoming lines to the open window or to a
 * bubble, and opens and closes both. The history is one list shared with the window, so lines
 * outlive the window that showed them. Callbacks given to the view, the store, the window and the
 * bubble hold the controller weakly, which avoids ownership cycles and makes late calls do
 * nothing. initClass comes before the other calls, since without a view neither a window nor a
 * bubble is made.
 */
#include "gameViews/StageFriendList/Chat/ChatsController.h"

#include "Zelvo.h"
#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/Chat/ButtonPin.h"
#include "gameViews/StageFriendList/Chat/ChatController.h"
#include "gameViews/StageFriendList/Chat/ChatView.h"
#include "gameViews/StageFriendList/Chat/ChatsModel.h"
#include "gameViews/StageFriendList/Chat/ChatsView.h"
#include "gameViews/StageFriendList/Chat/NotificationChat.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "platform/display/Events.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/events/ChainEvent.h"
#include "utils/WeakSelf.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace {
// Held weakly, so this entry does not keep the chat alive; chat() answers null once the last owner
// has let go.
std::weak_ptr<ChatsController>& current() {
    static std::weak_ptr<ChatsController> one;
    return one;
}
}  // namespace

ChatsController::ChatsController() = default;

// The store's listeners hold the chat weakly; `dispose` removes them.
ChatsController::~ChatsController() = default;

void ChatsController::initClass() {
    // Set ahead of the check below, so a repeated call makes this chat the current one again
    // without adding the listeners twice.
    current() = weakSelf(*this);
    if (view_) return;
    view_ = std::make_shared<ChatsView>();
    model_ = std::make_shared<ChatsModel>();
    std::weak_ptr<ChatsController> weak = weakSelf(*this);
    // Keys reach every object of the stage's tree: the view hears each key-down while it is on
    // the stage.
    view_->addEventListener(platform::display::KeyboardEvent::KEY_DOWN, [weak](platform::core::Event& e) {
        if (auto self = weak.lock()) self->onKeyDown(e);
    });
    // Every chain starts with an empty history; an open window keeps what it already shows.
    auto& store = *GameStorage::getInstance().chainStorage();
    const auto empty = [weak] {
        // Cleared in place, not replaced: an open window holds the same list and must go on
        // sharing it.
        if (auto self = weak.lock()) self->history_->clear();
    };
    closeListener_ = store.addEventListener(ChainStorage::CHAIN_CLOSE, empty);
    resumeListener_ = store.addEventListener(ChainStorage::CHAIN_RESUME, empty);
}

std::shared_ptr<ChatsController> ChatsController::chat() { return current().lock(); }

std::shared_ptr<ChatController> ChatsController::createChat(int /*user_id*/) {
    if (!view_) return nullptr;
    // There is one window at a time, and this also takes away a bubble that belonged to the closed
    // one.
    removeChat();
    ChainEvent().setAction(ChainEvent::CHAT).exec();
    auto window = std::make_shared<ChatController>();
    window->initClass(isPinned_);
    window->view()->x(WINDOW_X);
    std::weak_ptr<ChatsController> weak = weakSelf(*this);
    window->closeEvent([weak] {
        if (auto self = weak.lock()) self->removeChat();
    });
    view_->addChild(window->view());
    window_ = window;
    // Passes the pointer, not a copy. The window draws the earlier lines from it and adds new ones
    // to the same list.
    window->textArray(history_);
    window->addEventListener(ButtonPin::ON_PINNED, [weak] {
        if (auto self = weak.lock()) self->pinChosen(false);
    });
    window->addEventListener(ButtonPin::ON_UNPINNED, [weak] {
        if (auto self = weak.lock()) self->pinChosen(true);
    });
    if (const auto main = GameMain::main())
        if (const auto& layer = main->friendsPopup()) layer->checkScrollTextHack();
    DebugTrace::write(std::string("chat: window open, ") + (isPinned_ ? "pinned" : "unpinned") + ", lines " +
                      std::to_string(history_->size()));
    return window;
}

// The value stored here outlives the window and is handed to the next one. ON_PINNED arrives as
// false: isPinned_ becomes false and the action sent is PINNED. ON_UNPINNED arrives as true and
// sends UNPINNED.
void ChatsController::pinChosen(bool pinned) {
    isPinned_ = pinned;
    DebugTrace::write(pinned ? "chat: pinned" : "chat: unpinned");
    // The action names the switch the player made: "pinned" when he unpinned the window.
    ChainEvent().setAction(pinned ? ChainEvent::UNPINNED : ChainEvent::PINNED).exec();
}

void ChatsController::cammingMassege(const std::string& text) {
    if (Zelvo* app = Zelvo::zelvo(); app && app->embdedSound()) app->embdedSound()->soundPlay(EmbdedSounds::MESSAGE);
    // An open window appends the line to the shared history itself; pushing it here as well would
    // enter it twice.
    if (window_)
        window_->cammingMassege(text);
    else
        history_->push_back(ChatEntry{text, false});
    removeNotificationChat();
    // Two lines arriving with no window open leave two history entries but one bubble, showing the
    // second.
    if (!window_) createNotificationChat(text);
}

void ChatsController::removeChat() {
    if (!window_) return;
    // window_ is emptied before the disposal, so a nested call returns at the check above, while
    // the local pointer keeps the window alive until disposal is done.
    const auto window = std::move(window_);
    window->dispose();
    removeNotificationChat();
    DebugTrace::write("chat: window closed");
}

void ChatsController::createNotificationChat(const std::string& text) {
    if (!view_) return;
    removeNotificationChat();
    auto bubble = std::make_shared<NotificationChat>();
    bubble->createText(text);
    bubble->x(BUBBLE_X);
    bubble->y(BUBBLE_Y);
    std::weak_ptr<ChatsController> weak = weakSelf(*this);
    bubble->close([weak] {
        if (auto self = weak.lock()) self->removeNotificationChat();
    });
    bubble->touched([weak] {
        // The window opens once the touch's dispatch is over: opened inside it, the touch that
        // began on the bubble would take the new input's focus away at once.
        platform::core::Runtime::get().post([weak] {
            auto self = weak.lock();
            if (!self) return;
            // The chain is looked up when the posted call runs, not at the touch; if it has ended
            // by then, no window opens.
            const auto chain = GameStorage::getInstance().chainStorage()->getChainWithOpponent();
            if (chain && chain->opponent()) self->createChat(chain->opponent()->id());
        });
    });
    // Beneath the window in drawing order.
    view_->addChildAt(bubble, 0);
    notification_ = bubble;
    DebugTrace::write("chat: bubble " + NotificationChat::shownText(text));
}

void ChatsController::removeNotificationChat() {
    if (!notification_) return;
    // Emptied first for the same reason as in removeChat. Disposing the bubble also drops its
    // callbacks, so it cannot call back here.
    const auto bubble = std::move(notification_);
    bubble->lessTimer(false);
    bubble->removeFromParent();
    bubble->dispose();
}

void ChatsController::onKeyDown(platform::core::Event& event) {
    const auto* key = dynamic_cast<platform::display::KeyboardEvent*>(&event);
    if (!key || key->keyCode() != KEY_ENTER || !window_) return;
    // A send may close an unpinned window and empty window_, so this copy keeps the window alive
    // until pushEnter returns.
    const auto window = window_;
    window->pushEnter();
}

void ChatsController::dispose() {
    removeChat();
    // Needed on its own, because removeChat returns early when no window is open and would leave
    // the bubble.
    removeNotificationChat();
    auto& store = *GameStorage::getInstance().chainStorage();
    if (closeListener_) store.removeEventListener(closeListener_);
    if (resumeListener_) store.removeEventListener(resumeListener_);
    // Zero means no listener, so a second dispose does not remove them again.
    closeListener_ = resumeListener_ = 0;
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
    view_.reset();
    model_.reset();
}

}  // namespace zelvo
