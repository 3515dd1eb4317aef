/*
 * Turns chain store events into the one block the row shows. The create event brings in a chain,
 * whose own play and freeze events then swap the block, while reject, close and wait-fail empty
 * the row again. Store listeners stay until the row is disposed, but those on a chain are replaced
 * with it, so the two sets are tracked apart. Handlers hold the row weakly and do nothing once it
 * is disposed. The row must already be owned by a shared pointer when initClass() runs, because it
 * takes a reference to itself.
 */
#include "gameViews/StageFriendList/Chain/ChainController.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameViews.h"
#include "gameViews/StageFriendList/Chain/FreandChainController.h"
#include "gameViews/StageFriendList/Chain/FriendForWaiting.h"
#include "gameViews/StageFriendList/Chain/FriendForWaitingInChain.h"
#include "gameViews/StageFriendList/Chain/NumberTimer.h"
#include "gameViews/StageFriendList/Chat/ChatsController.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "gameViews/tutorial/TutorialController.h"
#include "platform/canvas/GpuTextField.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/ChainVO.h"
#include "storage/chain/IChain.h"
#include "storage/player/IPlayer.h"
#include "utils/DebugTrace.h"
#include "utils/WeakSelf.h"

namespace zelvo {

namespace pd = platform::display;

namespace {

// Held weakly, so the static does not keep a row alive after its owner lets it go.
std::weak_ptr<ChainController>& current() {
    static std::weak_ptr<ChainController> row;
    return row;
}

ChainStorage& chains() { return *GameStorage::getInstance().chainStorage(); }

std::shared_ptr<IChain> chainOf(platform::core::Event& e) {
    const auto* chain = e.dataAs<std::shared_ptr<IChain>>();
    return chain ? *chain : nullptr;
}

void closeChat() {
    if (const auto chat = ChatsController::chat()) chat->removeChat();
}

}  // namespace

// After dispose() there is nothing left to remove; this covers a row destroyed without it.
ChainController::~ChainController() {
    stopListening();
    for (const auto id : storeListeners_) chains().removeEventListener(id);
}

void ChainController::initClass() {
    current() = sharedSelf(*this);
    // A repeated call just makes this row current again; registering twice would run the handlers
    // twice per event.
    if (!storeListeners_.empty()) return;
    std::weak_ptr<ChainController> weak = sharedSelf(*this);
    const auto on = [&](const char* type, void (ChainController::*handler)(const std::shared_ptr<IChain>&)) {
        storeListeners_.push_back(chains().addEventListener(type, [weak, handler](platform::core::Event& e) {
            if (auto self = weak.lock(); self && !self->disposed()) ((*self).*handler)(chainOf(e));
        }));
    };
    on(ChainStorage::CHAIN_CREATE, &ChainController::onCreate);
    on(ChainStorage::CHAIN_REJECT, &ChainController::onReject);
    on(ChainStorage::CHAIN_CLOSE, &ChainController::onClose);
    storeListeners_.push_back(chains().addEventListener(ChainStorage::CHAIN_REQUEST_WAIT_FAIL, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onWaitFail();
    }));
}

std::shared_ptr<ChainController> ChainController::chain() { return current().lock(); }

pd::Point ChainController::anchor() const {
    const auto main = GameMain::main();
    const auto& gameView = main ? main->view() : nullptr;
    const pd::Rectangle bounds = getBounds(gameView ? static_cast<const pd::DisplayObject*>(gameView.get()) : nullptr);
    return {bounds.x, bounds.y};
}

void ChainController::onCreate(const std::shared_ptr<IChain>& chain) {
    const auto main = GameMain::main();
    if (main && main->tutorialController()) main->tutorialController()->forceFinishTutorialStep(1);
    if (!chain) return;
    // The store holds one chain; a chain still followed here is let go first.
    stopListening();
    // showBlock() reads the partner from chain_, so the field is set before the first block is
    // made.
    chain_ = chain;
    std::weak_ptr<ChainController> weak = sharedSelf(*this);
    playListener_ = chain->addEventListener(ChainVO::PLAY_CHAIN, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->showBlock<FreandChainController>("playing");
    });
    freezeListener_ = chain->addEventListener(ChainVO::FREEZE_CHAIN, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->showBlock<FriendForWaitingInChain>("partner away");
    });
    showBlock<FriendForWaiting>("waiting");
}

void ChainController::onReject(const std::shared_ptr<IChain>& chain) {
    // Measured before clear(), while the block still counts in the row's bounds.
    const pd::Point at = anchor();
    const auto main = GameMain::main();
    if (const auto layer = main ? main->friendsPopup() : nullptr)
        layer->createPopub(fFriendsPopup::CAN_NOT_PLAY_CHAIN, at.x, at.y, chain);
    closeChat();
    clear();
}

// An event without a chain changes nothing here, whereas onReject() still closes the chat and
// clears the row.
void ChainController::onClose(const std::shared_ptr<IChain>& chain) {
    if (!chain) return;
    const pd::Point at = anchor();
    closeChat();
    const auto main = GameMain::main();
    if (const auto layer = main ? main->friendsPopup() : nullptr)
        layer->createPopub(fFriendsPopup::CHAIN_ENDED, at.x, at.y, chain);
    clear();
}

void ChainController::onWaitFail() {
    closeChat();
    clear();
}

// The old block is freed before the partner is checked, so a chain without an opponent leaves
// block_ null. The block is a controller and just its view joins the display list; block_ is what
// holds the controller.
template <class Block>
void ChainController::showBlock(const char* name) {
    freeBlock();
    const auto partner = chain_ ? chain_->opponent() : nullptr;
    if (!partner) return;
    auto block = std::make_shared<Block>();
    block->initClass(partner);
    if (const auto& v = block->view()) {
        v->x(BLOCK_X);
        addChild(v);
    }
    block_ = block;
    // Null for the playing block, which makes no countdown.
    const auto& timer = block_->countdown();
    DebugTrace::write(std::string("chain row: ") + name + " " + std::to_string(partner->id()) +
                      (timer && timer->field() ? ", countdown " + timer->field()->text() : std::string()));
}

void ChainController::freeBlock() {
    if (block_) block_->dispose();
    block_.reset();
}

// Empties the row but keeps the store listeners, so the next create event can fill it again. An id
// of 0 stands for no listener, so a repeated call removes nothing twice.
void ChainController::clear() {
    if (block_) DebugTrace::write("chain row: empty");
    freeBlock();
    if (!chain_) return;
    if (playListener_) chain_->removeEventListener(playListener_);
    if (freezeListener_) chain_->removeEventListener(freezeListener_);
    playListener_ = freezeListener_ = 0;
    chain_.reset();
}

// Unlike clear(), this leaves chain_ and the block in place; onCreate() replaces both right after.
void ChainController::stopListening() {
    if (chain_) {
        if (playListener_) chain_->removeEventListener(playListener_);
        if (freezeListener_) chain_->removeEventListener(freezeListener_);
    }
    playListener_ = freezeListener_ = 0;
}

void ChainController::dispose() {
    for (const auto id : storeListeners_) chains().removeEventListener(id);
    storeListeners_.clear();
    clear();
    // A newer row may have taken over: if B ran initClass() before A is disposed, chain() must go
    // on answering B.
    if (current().lock().get() == this) current().reset();
    Sprite::dispose();
}

}  // namespace zelvo
