/*
 * Runs the popups as a stack in _windows, whose back is the topmost one. createPopub builds a
 * popup, puts its view on the layer and pushes it; dellPopub is the one place that takes a popup
 * out again, and both RemoveWindowByController and dispose end there. A popup that leaves with an
 * animation is also listed in removing_, so the dim can move on while the popup is still in the
 * stack. The manager must be owned by a shared_ptr before popups are opened or removed, because
 * these paths call shared_from_this.
 */
#include "gameViews/PopupWindows/PopupWindowsController.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "gameViews/PopupWindows/BalancingBonus/BalancingBonusController.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraController.h"
#include "gameViews/PopupWindows/PayTable/PayTableController.h"
#include "gameViews/PopupWindows/PopupWindowsModel.h"
#include "gameViews/PopupWindows/PopupWindowsView.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "gameViews/PopupWindows/Score/ScoreController.h"
#include "gameViews/PopupWindows/bonus/DailyBonusController.h"
#include "gameViews/PopupWindows/bonus/WelcomeBonusController.h"
#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanController.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowController.h"
#include "gameViews/PopupWindows/errors/server/ServerErrorController.h"
#include "gameViews/PopupWindows/gift/GiftReceivedWindowController.h"
#include "gameViews/PopupWindows/gift/GiftSendAmuletController.h"
#include "gameViews/PopupWindows/gift/GiftSendSilverController.h"
#include "gameViews/PopupWindows/info/InfoWindowController.h"
#include "gameViews/PopupWindows/like/LikeBecomeController.h"
#include "gameViews/PopupWindows/like/LikeReceivedController.h"
#include "gameViews/PopupWindows/medium/run/out/ofcoins/RunOutOfCoinsController.h"
#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationSpinsController.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationX5Controller.h"
#include "gameViews/PopupWindows/shops/ConfirnBuyController.h"
#include "gameViews/PopupWindows/shops/NotEnoughtSilverController.h"
#include "gameViews/PopupWindows/shops/SilverShopController.h"
#include "gameViews/PopupWindows/shops/ToUnlockYouNeedController.h"
#include "gameViews/sales/windows/SalesSimpleWindowController.h"
#include "gameViews/sales/windows/SalesTimeWindowController.h"
#include "platform/display/Director.h"
#include "platform/display/Events.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/FreedMemory.h"
#include "utils/wrappers/ScrollTextControls.h"

namespace zelvo {

// Each name is a reference to the object inside PopupKind::of<T>(), so a popup asked for by name
// or by class gets the same kind. Initialisers in other source files may run before these
// references are bound; of<T>() itself works at that point too.
const PopupKind& PopupWindowsController::PAY_TABLE = PopupKind::of<PayTableController>();
const PopupKind& PopupWindowsController::DAILY_BONUS = PopupKind::of<DailyBonusController>();
const PopupKind& PopupWindowsController::WELCOME_BONUS = PopupKind::of<WelcomeBonusController>();
const PopupKind& PopupWindowsController::SCORES = PopupKind::of<ScoreController>();
const PopupKind& PopupWindowsController::CONFIRM_BY = PopupKind::of<ConfirnBuyController>();
const PopupKind& PopupWindowsController::NOT_ENOUGTH_SILVER = PopupKind::of<NotEnoughtSilverController>();
const PopupKind& PopupWindowsController::TO_UNLOCK_YOU_NEED = PopupKind::of<ToUnlockYouNeedController>();
const PopupKind& PopupWindowsController::BALANCING_BONUS = PopupKind::of<BalancingBonusController>();
const PopupKind& PopupWindowsController::STORES = PopupKind::of<AmuletStoreController>();
const PopupKind& PopupWindowsController::SILVER_STORES = PopupKind::of<SilverShopController>();
const PopupKind& PopupWindowsController::BUY_CONGRATULATION = PopupKind::of<BuyCongratulationController>();
const PopupKind& PopupWindowsController::BUY_X5_CONGRATULATION = PopupKind::of<BuyCongratulationX5Controller>();
const PopupKind& PopupWindowsController::BUY_SPINS_CONGRATULATION = PopupKind::of<BuyCongratulationSpinsController>();
const PopupKind& PopupWindowsController::NEW_CHAKRA = PopupKind::of<CongratulationsNewChakraController>();
const PopupKind& PopupWindowsController::CONGRATULATIONS_AMULET = PopupKind::of<CongratulationsWindowController>();
const PopupKind& PopupWindowsController::GIFT_RECEIVED = PopupKind::of<GiftReceivedWindowController>();
const PopupKind& PopupWindowsController::GIFT_SEND_AMULET = PopupKind::of<GiftSendAmuletController>();
const PopupKind& PopupWindowsController::GIFT_SEND_SILVER = PopupKind::of<GiftSendSilverController>();
const PopupKind& PopupWindowsController::ERROR_POPUP = PopupKind::of<ServerErrorController>();
const PopupKind& PopupWindowsController::RUN_OUT_OF_COINS = PopupKind::of<RunOutOfCoinsController>();
const PopupKind& PopupWindowsController::CONFIRM_SEND_TALISMAN = PopupKind::of<ConfirmationTalismanController>();
const PopupKind& PopupWindowsController::LIKE_BECOME = PopupKind::of<LikeBecomeController>();
const PopupKind& PopupWindowsController::LIKE_RECEIVED = PopupKind::of<LikeReceivedController>();
const PopupKind& PopupWindowsController::INFO = PopupKind::of<InfoWindowController>();
const PopupKind& PopupWindowsController::SALES = PopupKind::of<SalesSimpleWindowController>();
const PopupKind& PopupWindowsController::SALES_WITH_TIME = PopupKind::of<SalesTimeWindowController>();

namespace {

// The popup's class name without its namespace, for the debug trace.
std::string kindName(const ProtoPopupController& popup) {
    // typeid on the reference gives the popup's real class, not ProtoPopupController.
    const char* raw = typeid(popup).name();
    int status = 0;
    char* plain = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    // If demangling fails, the raw name is used. The text is copied here because the buffer is
    // freed next; __cxa_demangle allocates it with malloc, and free accepts null.
    std::string name = status == 0 && plain ? plain : raw;
    std::free(plain);
    // For "zelvo::PayTableController" the last "::" is at 5, so 7 characters go and
    // "PayTableController" is left.
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

}  // namespace

PopupWindowsController::PopupWindowsController() = default;

PopupWindowsController::~PopupWindowsController() {
    // Covers a manager destroyed without dispose, which sets keyListener_ to 0. No popups are
    // closed here, since dellPopub needs shared_from_this and that no longer works in a
    // destructor.
    if (auto stage = stage_.lock(); stage && keyListener_) stage->removeEventListener(keyListener_);
}

void PopupWindowsController::initClass() {
    // A repeated call must not make a second layer or a second key listener.
    if (mView) return;
    mView = std::make_shared<PopupWindowsView>();
    mModel = std::make_shared<PopupWindowsModel>();
    mModel->initClass(mView);
    if (auto* director = platform::display::Director::current()) {
        stage_ = director->stagePtr();
        // The stage holds the callback, so a shared pointer here would keep the manager alive as
        // long as the stage listens. Without a current director no listener is added and Escape
        // does nothing.
        std::weak_ptr<EventDispatcher> weak = weak_from_this();
        keyListener_ = director->stage().addEventListener(
            platform::display::KeyboardEvent::KEY_UP, [weak](platform::core::Event& event) {
                auto self = std::static_pointer_cast<PopupWindowsController>(weak.lock());
                if (!self) return;
                if (const auto* key = dynamic_cast<const platform::display::KeyboardEvent*>(&event))
                    self->onKeyUp(key->keyCode());
            });
    }
}

std::shared_ptr<ProtoPopupController> PopupWindowsController::createPopub(const PopupKind& type, std::any obj) {
    // A popup that is still animating out is in _windows too, so it counts as open and is returned
    // here.
    if (auto open = checkExist(type)) return open;
    if (!mView) initClass();
    auto popup = type.create();
    // The manager is set before initClass, so the popup can already reach it while building
    // itself. The popup joins _windows only further down, so checkExist does not find it during
    // that time.
    popup->manager(std::static_pointer_cast<PopupWindowsController>(shared_from_this()));
    popup->initClass(obj);
    ScrollTextControls::getInstance().hide();
    if (popup->view()) {
        // The view goes on the layer before the dim is placed for it. A popup without a view is
        // still stacked, but gets neither.
        mView->addChild(popup->view());
        mModel->dim(popup->view().get());
    }
    ++_counter;
    // The id is the stack size after opening: with two popups open, the next one gets 3.
    popup->id = _counter;
    _windows.push_back(popup);
    DebugTrace::write("popup opened: " + kindName(*popup));
    return popup;
}

std::shared_ptr<ProtoPopupController> PopupWindowsController::checkExist(const PopupKind& type) const {
    // Searches from the bottom, and a derived class matches its base kind: a request for the base
    // kind finds an open derived popup, but not the other way round.
    for (const auto& window : _windows)
        if (type.matches(*window)) return window;
    return nullptr;
}

bool PopupWindowsController::beingRemoved(const ProtoPopupController* window) const {
    return std::find(removing_.begin(), removing_.end(), window) != removing_.end();
}

const ProtoPopupController* PopupWindowsController::topmostStaying() const {
    // Searches from the top. A popup without a view is passed over, as the dim would have nothing
    // to lie under.
    for (auto it = _windows.rbegin(); it != _windows.rend(); ++it)
        if (!beingRemoved(it->get()) && (*it)->view()) return it->get();
    return nullptr;
}

void PopupWindowsController::dellPopub(const std::shared_ptr<ProtoPopupController>& window, bool afterAnimate) {
    if (!window) return;
    // The argument may refer to the element of _windows that is erased below, as in dispose, so a
    // copy keeps the popup alive to the end of the method.
    auto keep = window;
    // Keeps the manager alive while the popup's dispose and the event's listeners run.
    auto self = shared_from_this();
    // A popup that is not in the stack leaves the counter alone, but is still disposed of.
    if (auto it = std::find(_windows.begin(), _windows.end(), keep); it != _windows.end()) {
        _windows.erase(it);
        --_counter;
        DebugTrace::write("popup closed: " + kindName(*keep));
    }
    // removing_ holds raw pointers, so the entry goes while the popup still exists; otherwise a
    // later popup at the same address would be taken for one on its way out.
    removing_.erase(std::remove(removing_.begin(), removing_.end(), keep.get()), removing_.end());
    if (_windows.empty()) ScrollTextControls::getInstance().show();
    keep->dispose();
    // What the window alone held goes back to the system.
    giveBackFreedMemory();
    // After an animation the dim has already been moved by RemoveWindowByController. Otherwise it
    // goes to the next staying popup, or null is passed when there is none.
    if (!afterAnimate && mModel) {
        const auto* top = topmostStaying();
        mModel->undim(top ? top->view().get() : nullptr);
    }
    // Sent after the popup is disposed of and out of the stack, so listeners see popupOpen() as
    // false unless something has opened a popup meanwhile.
    if (_windows.empty()) dispatchEventWith(EVENT_ALL_WINDOW_CLOSED);
    if (const auto& player = GameStorage::getInstance().playerStorage()->current())
        if (auto resources = player->resources()) resources->UpdateAvailableTalismans();
}

void PopupWindowsController::RemoveWindowByController(const std::shared_ptr<ProtoPopupController>& window,
                                                      std::function<void(std::function<void()>)> animate) {
    if (!window) return;
    // Listed once even if removal is asked for again during the animation.
    if (!beingRemoved(window.get())) removing_.push_back(window.get());
    if (mModel) {
        // The popup is already marked, so it is skipped: with A below B and B leaving, the dim
        // goes to A at once.
        const auto* top = topmostStaying();
        mModel->undim(top ? top->view().get() : nullptr);
    }
    std::weak_ptr<EventDispatcher> weakSelf = weak_from_this();
    std::weak_ptr<ProtoPopupController> weakWindow = window;
    // The completion may come late or twice. It holds both objects weakly and skips a disposed
    // popup, so an animation that outlives either one does no harm. Passing true keeps dellPopub
    // from moving the dim again.
    auto done = [weakSelf, weakWindow] {
        auto self = std::static_pointer_cast<PopupWindowsController>(weakSelf.lock());
        auto popup = weakWindow.lock();
        if (self && popup && !popup->disposed()) self->dellPopub(popup, true);
    };
    if (animate) {
        animate(done);
    } else {
        // Without an animation the popup is removed before this method returns.
        done();
    }
}

void PopupWindowsController::onKeyUp(unsigned keyCode) {
    if (keyCode != ESCAPE_KEY || _windows.empty()) return;
    // A copy, because close() may take the popup out of _windows. Only the topmost popup is asked,
    // so one that refuses Escape also shields those below it.
    auto top = _windows.back();
    // The balancing bonus and the sale windows (with their timed form) refuse Escape.
    if (BALANCING_BONUS.matches(*top) || SALES.matches(*top)) return;
    top->close();
}

void PopupWindowsController::reposition() {
    // Walks a copy of the stack, so a popup opened or closed during the loop cannot invalidate the
    // iteration.
    for (auto window : std::vector<std::shared_ptr<ProtoPopupController>>(_windows)) window->reposition();
}

void PopupWindowsController::dispose() {
    if (disposed_) return;
    // Set before the popups go, so a dispose call made from one of their callbacks returns at
    // once.
    disposed_ = true;
    // Popups and listeners may drop the last outside reference during the loop; this one keeps the
    // members below valid.
    auto self = shared_from_this();
    while (!_windows.empty()) dellPopub(_windows.front());
    // Removed only after the popups; clearing the id tells the destructor that nothing is left to
    // remove.
    if (auto stage = stage_.lock(); stage && keyListener_) stage->removeEventListener(keyListener_);
    keyListener_ = 0;
    if (mModel) mModel->dispose();
    if (mView) {
        mView->removeFromParent();
        mView->dispose();
    }
}

}  // namespace zelvo
