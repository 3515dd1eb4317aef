/*
 * Builds one player's row in the friend list, keeps it current and answers taps on it. `initClass`
 * creates the elements and then subscribes to the player, its resources, chakras and game, and to
 * the live socket; from then on events update single elements, run the points count-up or open
 * notice bubbles. Timed and event callbacks hold the row weakly, so the row must be owned by a
 * shared pointer before `initClass`. `dispose` undoes the subscriptions and releases the elements.
 */
#include "gameViews/StageFriendList/components/player/PlayerController.h"

#include <cmath>

#include "Zelvo.h"
#include "gameViews/GameMain.h"
#include "gameViews/GameViews.h"
#include "gameViews/PopupWindows/PopupKind.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"
#include "gameViews/StageFriendList/StageFreandsController.h"
#include "gameViews/StageFriendList/commands/SwitchFSTabCommand.h"
#include "gameViews/StageFriendList/components/Notification/ChakraNotification.h"
#include "gameViews/StageFriendList/components/Notification/SilverNotification.h"
#include "gameViews/StageFriendList/components/Notification/ZelvoReelNotification.h"
#include "gameViews/StageFriendList/components/player/FreandUserChackras.h"
#include "gameViews/StageFriendList/components/player/InTournamentIcon.h"
#include "gameViews/StageFriendList/components/player/PlayerView.h"
#include "gameViews/StageFriendList/components/player/SeeThroughSpriteForPlayer.h"
#include "gameViews/tournament/windows/CTournamentWindow.h"
#include "gameViews/tutorial/TutorialController.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "platform/display/Image.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Tween.h"
#include "platform/json/Numbers.h"
#include "platform/net/SocketIoClient.h"
#include "storage/GameStorage.h"
#include "storage/chain/ChainStorage.h"
#include "storage/chain/IChain.h"
#include "storage/chakra/ChakraListVO.h"
#include "storage/chakra/ChakraVO.h"
#include "storage/chakra/IChakraList.h"
#include "storage/player/GameVO.h"
#include "storage/player/IGame.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerVO.h"
#include "storage/player/ResourcesVO.h"
#include "storage/vo/ValueChange.h"
#include "ui/components/buttons/SmallButton.h"
#include "ui/components/buttons/SmallTournamentButton.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/Facebook/events/MainPeopleEvent.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SocketBriges/TournamentEnd.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/ShowLoadPath.h"
#include "utils/sound/EmbdedSounds.h"
#include "utils/string/StringUtils.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace pd = platform::display;
namespace pc = platform::canvas;

namespace {

// Where the elements stand in the row.
constexpr double AVATAR_X = 0, AVATAR_Y = 3;
constexpr double NAME_X = 50, NAME_Y = 2, NAME_WIDTH = 120, NAME_HEIGHT = 20;
constexpr double ONLINE_X = 184, ONLINE_Y = 4;
constexpr double CHAIN_X = -18, CHAIN_Y = 2;
constexpr double POINTS_X = 50, POINTS_Y = 19;
constexpr double CHAKRAS_X = 51, CHAKRAS_Y = 35;
constexpr double BADGE_X = -58, BADGE_Y = 8;
constexpr double INVITE_X = 178, INVITE_Y = 11, INVITE_WIDTH = 65, INVITE_HEIGHT = 28;
// Reaches left of the row's origin, from x -60 to 320 and y -10 to 70, because the badge at x -58
// and the chain icon at x -18 would otherwise be cut off.
const pd::Rectangle CLIP{-60, -10, 380, 80};

EmbdedSounds* sounds() {
    Zelvo* app = Zelvo::zelvo();
    return app ? app->embdedSound().get() : nullptr;
}

void playSound(const char* name) {
    if (auto* s = sounds()) s->soundPlay(name);
}

// Gives 0 when no runtime is current, so a time stamp taken then reads as 0.
double nowMs() {
    auto* rt = platform::core::Runtime::current();
    return rt ? static_cast<double>(rt->nowMs()) : 0;
}

// Being visible is not enough: an element taken off its parent keeps its visible flag, so the
// parent is checked too.
bool shown(const std::shared_ptr<pd::DisplayObject>& object) { return object && object->visible() && object->parent(); }

// Takes a bubble off the row, frees it and empties its slot.
template <class T>
void freeBubble(std::shared_ptr<T>& bubble) {
    if (!bubble) return;
    bubble->removeFromParent();
    bubble->dispose();
    bubble.reset();
}

}  // namespace

PlayerController::PlayerController(bool tournamentSkin) : tournamentSkin_(tournamentSkin) {}

PlayerController::~PlayerController() = default;

// Makes the view once; `initClass` and `createBack` both call it, so either may come first.
void PlayerController::createView() {
    if (!view_) view_ = std::make_shared<PlayerView>();
}

void PlayerController::initClass(const std::shared_ptr<IPlayer>& player) {
    player_ = player;
    createView();
    // Without a player the row is just an empty view: no elements and no listeners.
    if (!player_) return;
    // Must be set before the name and points are created, as both pick their colour from it. A row
    // that cannot be touched never takes the round's colours.
    round_ = touchable_ && TournamentUtils::getInstance().isStarted();
    // The hit area goes in first and so lies beneath the elements added after it.
    createBack();
    createAvatar();
    createName();
    createOnline();
    createInChainWith();
    if (player_->inGame()) {
        createZelvoPoint();
        createChakras();
        if (player_->tournamentPlace() > 0) updateTournamentStatus();
        const auto resources = player_->resources();
        changeAmulet(resources ? resources->amulet() : nullptr);
    } else {
        // The button follows the round itself and not `round_`, so it takes the tournament form in
        // an untouchable row too.
        createInviteButton(TournamentUtils::getInstance().isStarted());
    }
    view_->clipRect(CLIP);
    addListeners();
    // The status listener stamps the time only on a change, so a player who is already online gets
    // the first stamp here.
    if (player_->isOnline()) lastOnlineStatusUpdate_ = nowMs();
    if (tournamentSkin_) followTournamentSkin();
}

void PlayerController::createBack() {
    createView();
    hitArea_ = std::make_shared<SeeThroughSpriteForPlayer>(WIDTH, HEIGHT);
    hitArea_->touchable(touchable_);
    view_->addChild(hitArea_);
    // The view is owned by this row; a strong pointer in its callback would make a cycle and
    // neither would be freed.
    std::weak_ptr<PlayerController> weak = weak_from_this();
    view_->touchCallback([weak](pd::TouchEvent& event) {
        event.stopPropagation();
        if (auto self = weak.lock()) self->backClick(event);
    });
    view_->touchable(touchable_);
    view_->useHandCursor(true);
}

void PlayerController::createAvatar() {
    avatar_ = std::make_shared<UserAvatarView>();
    avatar_->setSize(UserAvatarView::SMALL_AVATAR_SIZE);
    avatar_->clickableAmulet(clickableAmulet_);
    if (player_->inGame()) avatar_->facebook_id(player_->facebook_id());
    avatar_->initClass(player_->avatar());
    avatar_->x(AVATAR_X);
    avatar_->y(AVATAR_Y);
    view_->addChild(avatar_);
}

void PlayerController::createName() {
    // Untouchable rows have their own limit for the name's length. The text is cut before it goes
    // into the field.
    const int symbols = touchable_ ? NAME_SYMBOLS : NAME_SYMBOLS_UNTOUCHABLE;
    name_ = std::make_shared<pc::GpuTextField>(NAME_WIDTH, NAME_HEIGHT, StringUtils::cutString(player_->name(), symbols),
                                               "Arial", 11, round_ ? NAME_ROUND_COLOR : NAME_COLOR);
    name_->hAlign(pc::TextAlign::Left);
    name_->vAlign(pc::VerticalAlign::Top);
    name_->touchable(false);
    name_->x(NAME_X);
    name_->y(NAME_Y);
    view_->addChild(name_);
}

void PlayerController::createOnline() {
    online_ = MainTextureUI::createImgByName(MainTextureUI::USER_ONLINE);
    // A missing picture leaves `online_` empty, and `updateOnline` then does nothing.
    if (!online_) return;
    online_->x(ONLINE_X);
    online_->y(ONLINE_Y);
    online_->touchable(false);
    view_->addChild(online_);
    updateOnline();
}

void PlayerController::createInChainWith() {
    chainIcon_ = MainTextureUI::createImgByName(TextureEntry{ShowLoadPath::CHAIN_ICON_SMALL, "mAtlasSmall", std::nullopt});
    if (!chainIcon_) return;
    chainIcon_->x(CHAIN_X);
    chainIcon_->y(CHAIN_Y);
    chainIcon_->touchable(false);
    // Starts hidden because `updateChain` leaves the icon alone when `showInChainIcon_` is off; it
    // then stays hidden.
    chainIcon_->visible(false);
    view_->addChild(chainIcon_);
    updateChain();
}

void PlayerController::createZelvoPoint() {
    const auto resources = player_->resources();
    points_ = std::make_shared<pc::GpuTextField>(NAME_WIDTH, 16, std::to_string(resources ? resources->zelvo() : 0));
    InterfaceVars::setTextFieldStyle(*points_, InterfaceVars::SCROLL_USER_ZELVO);
    points_->bold(true);
    points_->color(round_ ? POINTS_ROUND_COLOR : POINTS_COLOR);
    points_->touchable(false);
    points_->x(POINTS_X);
    points_->y(POINTS_Y);
    view_->addChild(points_);
}

void PlayerController::createChakras() {
    chakras_ = std::make_shared<FreandUserChackras>();
    const auto resources = player_->resources();
    const auto list = resources ? resources->chakras() : nullptr;
    // Without resources or a chakra list the line is created empty, so a chakra opened later has a
    // line to be added to.
    chakras_->initClass(list ? list->list() : FreandUserChackras::ChakraList{});
    chakras_->x(CHAKRAS_X);
    chakras_->y(CHAKRAS_Y);
    chakras_->touchable(false);
    view_->addChild(chakras_);
}

void PlayerController::createInviteButton(bool round) {
    // `roundLook` calls this again whenever a round starts or ends. The old button has to lose its
    // listener and leave the view first, or two buttons would lie on top of each other.
    if (invite_) {
        invite_->removeEventListener(inviteTapped_);
        invite_->removeFromParent();
        invite_->dispose();
    }
    invite_ = round ? std::make_shared<SmallTournamentButton>() : std::make_shared<SmallButton>();
    invite_->label(INVITE_LABEL);
    invite_->width(INVITE_WIDTH);
    invite_->height(INVITE_HEIGHT);
    invite_->x(INVITE_X);
    invite_->y(INVITE_Y);
    invite_->visible(!hideInvite_);
    std::weak_ptr<PlayerController> weak = weak_from_this();
    inviteTapped_ = invite_->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (auto self = weak.lock()) self->createInviteToGamePopup();
    });
    view_->addChild(invite_);
}

void PlayerController::hideInvite() {
    // The flag is kept as well as applied, because `createInviteButton` may replace the button
    // later and reads the flag for the new one.
    hideInvite_ = true;
    if (invite_) invite_->visible(false);
}

std::string PlayerController::placeLabel(double place) {
    // Places from 100 up share one label; below that the fraction is dropped. So 7.9 gives "#7",
    // 99.5 gives "#99" and 100 gives "#99+".
    if (place >= 100) return "#99+";
    return "#" + std::to_string(platform::json::clampInt64(std::floor(place)));
}

void PlayerController::updateTournamentStatus() {
    if (!player_ || !view_) return;
    const double place = player_->tournamentPlace();
    // The badge is made on first need: at creation only for a place above 0, otherwise when the
    // first status event arrives.
    if (!badge_) {
        badge_ = std::make_shared<InTournamentIcon>();
        badge_->x(BADGE_X);
        badge_->y(BADGE_Y);
        view_->addChild(badge_);
    }
    badge_->label(placeLabel(place));
    // A place of 0 or less still writes its label but hides the badge, which is kept for the next
    // update.
    badge_->visible(place > 0 && touchable_);
}

void PlayerController::onTournamentEnd() {
    if (!SoketIoClient::isEnable()) return;
    // Only hidden, not freed: a later status event with a place above 0 shows the same badge
    // again.
    if (badge_) badge_->visible(false);
}

void PlayerController::changeAmulet(const std::shared_ptr<IAmulet>& amulet) {
    if (avatar_) avatar_->createAmulet(amulet);
}

void PlayerController::updateOnline() {
    if (online_ && player_) online_->visible(player_->isOnline());
}

void PlayerController::updateChain() {
    if (chainIcon_ && player_ && showInChainIcon_) chainIcon_->visible(player_->inChain());
}

void PlayerController::listen(const std::shared_ptr<platform::core::EventDispatcher>& source, const std::string& type,
                              platform::core::EventDispatcher::Listener listener) {
    // A missing source is skipped, so callers can pass the player's optional parts without testing
    // them first.
    if (!source) return;
    // The source is kept with the listener's id so that `dispose` can remove it; it is locked
    // there, as the source may be gone by then.
    subscriptions_.push_back({source, source->addEventListener(type, std::move(listener))});
}

void PlayerController::addListeners() {
    std::weak_ptr<PlayerController> weak = weak_from_this();
    // Wraps a handler so that it runs only while the row lives, and holds the row until the
    // handler returns.
    const auto on = [weak](auto f) {
        return [weak, f](platform::core::Event& e) {
            if (auto self = weak.lock()) f(*self, e);
        };
    };
    listen(player_, PlayerVO::PLAYER_ONLINE_STATUS, on([](PlayerController& row, platform::core::Event&) {
               if (row.player_->isOnline()) row.lastOnlineStatusUpdate_ = nowMs();
               row.updateOnline();
           }));
    listen(player_, PlayerVO::PLAYER_CHAIN_STATUS, on([](PlayerController& row, platform::core::Event&) { row.updateChain(); }));
    listen(player_, PlayerVO::PLAYER_UPDATE_TOURNAMENT_STATUS,
           on([](PlayerController& row, platform::core::Event&) { row.updateTournamentStatus(); }));
    const auto resources = player_->resources();
    listen(resources, ResourcesVO::RESOURCE_UPDATE_ZELVO, on([](PlayerController& row, platform::core::Event& e) {
               // The total is used when the change carries one, and the new value otherwise.
               if (const auto* change = e.dataAs<ValueChange>())
                   row.onZelvoUpdate(change->old, change->total.value_or(change->new_));
           }));
    listen(resources, ResourcesVO::RESOURCE_CHANGE_AMULET, on([](PlayerController& row, platform::core::Event& e) {
               const auto* amulet = e.dataAs<std::shared_ptr<IAmulet>>();
               row.changeAmulet(amulet ? *amulet : nullptr);
           }));
    listen(resources ? resources->chakras() : nullptr, ChakraListVO::CHAKRA_OPENED,
           on([](PlayerController& row, platform::core::Event& e) {
               const auto* chakra = e.dataAs<std::shared_ptr<ChakraVO>>();
               // The line is refreshed from the full list, which adds just the icons it lacks. The
               // notice below needs the chakra from the event and is skipped when there is none.
               if (row.chakras_) {
                   const auto res = row.player_->resources();
                   const auto list = res ? res->chakras() : nullptr;
                   if (list) row.chakras_->initClass(list->list());
               }
               if (chakra && *chakra) row.chakraNotification((*chakra)->id());
           }));
    const auto game = player_->game();
    listen(game, GameVO::BIG_WIN, on([](PlayerController& row, platform::core::Event& e) {
               if (const auto* silver = e.dataAs<std::int32_t>()) row.silverNotification(*silver);
           }));
    listen(game, GameVO::ZELVO_REEL, on([](PlayerController& row, platform::core::Event& e) {
               if (const auto* value = e.dataAs<std::int32_t>()) row.reelNotification(*value);
           }));
    if (SoketIoClient* client = SoketConnect::socket()) {
        if (const auto& socket = client->socket()) {
            // Remembered so that `dispose` removes the listener from this very socket, even if the
            // connection holds another one by then.
            liveSocket_ = socket;
            liveTournamentEnd_ = socket->addEventListener(TournamentEnd::NAME, [weak] {
                if (auto self = weak.lock()) self->onTournamentEnd();
            });
        }
    }
}

void PlayerController::followTournamentSkin() {
    std::weak_ptr<PlayerController> weak = weak_from_this();
    auto& hub = TournamentUtils::getInstance();
    hubListeners_.push_back(hub.addEventListener(TournamentUtils::TOURNAMENT_STARTED, [weak] {
        if (auto self = weak.lock()) self->roundLook(true);
    }));
    hubListeners_.push_back(hub.addEventListener(TournamentUtils::TOURNAMENT_ENDED, [weak] {
        if (auto self = weak.lock()) self->roundLook(false);
    }));
    // The events report only later changes, so a round that already runs has to be applied here.
    if (hub.isStarted()) roundLook(true);
}

void PlayerController::roundLook(bool round) {
    if (!player_ || !view_) return;
    // An inert row keeps the normal colours.
    round_ = round && touchable_;
    if (name_) name_->color(round_ ? NAME_ROUND_COLOR : NAME_COLOR);
    if (points_) points_->color(round_ ? POINTS_ROUND_COLOR : POINTS_COLOR);
    // Gets the plain `round` value, as in `initClass`; rows of players in the game have no invite
    // button to replace.
    if (!player_->inGame()) createInviteButton(round);
}

// Each count-up step is started from the end of the previous tween, so removing the tween ends the
// whole chain. The field keeps whatever alpha it had at that moment; the caller deals with it.
void PlayerController::stopCountUp() {
    if (!points_) return;
    if (auto* director = pd::Director::current()) director->juggler().removeTweens(points_);
}

void PlayerController::onZelvoUpdate(std::int32_t old, std::int32_t total) {
    if (!points_) return;
    if (total < old) {
        // A fall shows at once: a count-up that runs would only climb past the new total.
        stopCountUp();
        points_->alpha(1);
        points_->text(std::to_string(total));
        return;
    }
    // The count is how many steps remain after the first. From 10 to 13 it is 2, and the field
    // shows 13 - 2 = 11, then 12, then 13. An unchanged total gives -1, which `balanceChange`
    // ignores.
    balanceChange(total - old - 1);
}

void PlayerController::balanceChange(int steps) {
    // A negative count is the end of the chain: the step that showed the final total calls again
    // with -1.
    if (!points_ || steps < 0) return;
    // A new change may arrive during a count-up. Two chains on one field would fight over its text
    // and alpha, so the old one goes first.
    stopCountUp();
    auto* director = pd::Director::current();
    if (!director) return;
    std::weak_ptr<PlayerController> weak = weak_from_this();
    auto fadeOut = std::make_shared<pd::Tween>(points_, FADE_FRAMES, pd::Transitions::LINEAR);
    fadeOut->inFrames(true).fadeTo(0).onComplete([weak, steps] {
        auto self = weak.lock();
        // The row may have been disposed during the fade; its points field and player are then
        // empty.
        if (!self || !self->points_ || !self->player_) return;
        const auto resources = self->player_->resources();
        // The total is read now and not captured at the start, so the count always ends at the
        // player's current balance.
        self->points_->text(std::to_string((resources ? resources->zelvo() : 0) - steps));
        auto fadeIn = std::make_shared<pd::Tween>(self->points_, FADE_FRAMES, pd::Transitions::LINEAR);
        fadeIn->inFrames(true).fadeTo(1).onComplete([weak, steps] {
            if (auto row = weak.lock()) row->balanceChange(steps - 1);
        });
        if (auto* d = pd::Director::current()) d->juggler().add(fadeIn);
    });
    director->juggler().add(fadeOut);
}

// Decides whether a notice may appear: the row must be visible and the friend panel must be on the
// tab this player belongs to, friends or strangers. Either way the decision is written to the
// debug trace.
bool PlayerController::noticeShown(const char* kind, std::int32_t value) const {
    if (!player_) return false;
    bool shows = isVisible_;
    if (shows) {
        const auto main = GameMain::main();
        const auto panel = main ? main->stageFreands() : nullptr;
        const char* tab = player_->isFriend() ? SwitchFSTabCommand::FREAND : SwitchFSTabCommand::STRANGER;
        shows = panel && panel->currentState() == tab;
    }
    DebugTrace::write(std::string("player row: ") + (shows ? "shows " : "skips ") + kind + " notice " +
                      std::to_string(player_->id()) + " " + std::to_string(value));
    return shows;
}

void PlayerController::playNotice(const char* sound, double volume) {
    auto* s = sounds();
    if (!s) return;
    // The volume is set for this sound before it starts, so the notice plays at its own level from
    // the beginning.
    s->controlledVolume(sound, volume);
    s->soundPlay(sound);
}

template <class T, class Fill>
void PlayerController::showBubble(std::shared_ptr<T> PlayerController::*slot, double x, Fill fill) {
    auto& bubble = this->*slot;
    if (!bubble) {
        bubble = std::make_shared<T>();
        bubble->x(x);
        bubble->y(BUBBLE_Y);
        view_->addChild(bubble);
    }
    fill(*bubble);
    std::weak_ptr<PlayerController> weak = weak_from_this();
    // The bubble stores this callback, so it is captured weakly; a strong pointer would make the
    // bubble own itself.
    std::weak_ptr<T> shown = bubble;
    bubble->show([weak, shown, slot] {
        const auto self = weak.lock();
        const auto faded = shown.lock();
        // Frees the bubble only if the slot still holds the one that faded, so an old bubble's end
        // cannot remove a newer one. The local `faded` keeps it alive until the callback returns.
        if (!self || !faded || self.get()->*slot != faded) return;
        freeBubble(self.get()->*slot);
    });
}

void PlayerController::silverNotification(std::int32_t silver) {
    // A notice that is not shown makes no sound either; the reel and chakra notices follow the
    // same rule.
    if (!noticeShown("silver", silver)) return;
    showBubble(&PlayerController::silverBubble_, 0, [silver](SilverNotification& bubble) {
        if (bubble.text()) bubble.text()->text(std::to_string(silver));
    });
    playNotice(EmbdedSounds::WIN_BIG_CHAIN, BIG_WIN_VOLUME);
}

void PlayerController::reelNotification(std::int32_t value) {
    if (!noticeShown("reel", value)) return;
    showBubble(&PlayerController::reelBubble_, 0, [value](ZelvoReelNotification& bubble) {
        if (bubble.text()) bubble.text()->text(std::to_string(value));
    });
    playNotice(EmbdedSounds::ZELVO_REEL_CHAIN, REEL_VOLUME);
}

void PlayerController::chakraNotification(std::int32_t chakra_id) {
    if (!noticeShown("chakra", chakra_id)) return;
    // Unlike the other two, which write a number into a text field, this bubble takes the chakra's
    // id and stands at its own x.
    showBubble(&PlayerController::chakraBubble_, CHAKRA_BUBBLE_X,
               [chakra_id](ChakraNotification& bubble) { bubble.chakra(chakra_id); });
    playNotice(EmbdedSounds::NEW_CHAKRA, CHAKRA_VOLUME);
}

void PlayerController::freeBubbles() {
    freeBubble(silverBubble_);
    freeBubble(reelBubble_);
    freeBubble(chakraBubble_);
}

// Being in a chain is not enough, since it may be with somebody else: the opponent of the stored
// chain must have this player's id.
bool PlayerController::isChainPartner() const {
    if (!player_ || !player_->inChain()) return false;
    const auto chain = GameStorage::getInstance().chainStorage()->getChainWithOpponent();
    const auto opponent = chain ? chain->opponent() : nullptr;
    return opponent && opponent->id() == player_->id();
}

// Handles a tap on the row, and the order of the tests decides the result: the invite button, then
// the badge, then a chain partner, and last the general popup.
void PlayerController::backClick(pd::TouchEvent& event) {
    const auto main = GameMain::main();
    // Comes before the early returns, so a tap on the invite button or the badge finishes the
    // tutorial step too.
    if (const auto& tutorial = main->tutorialController()) tutorial->forceFinishTutorialStep(1);
    // The button's own listener opens the invite popup; going on here would open a second one for
    // the same tap.
    if (shown(invite_) && event.interactsWith(invite_.get())) return;
    if (shown(badge_) && event.interactsWith(badge_.get())) {
        if (const auto popups = main->popupWindows())
            popups->createPopub(PopupKind::of<CTournamentWindow>(), platform::json::Json{{"selected", 0}});
        return;
    }
    if (isChainPartner()) {
        playSound(EmbdedSounds::GENERIC_BTN_PRESS);
        createInChainPopup();
        return;
    }
    // A visible invite button marks a player who is not in the game, so a tap elsewhere on that
    // row invites as well. With the button hidden, the row offers a chain.
    if (!shown(invite_))
        createPlayChainPopup();
    else
        createInviteToGamePopup();
    playSound(EmbdedSounds::GENERIC_BTN_PRESS);
}

// Opens a popup 5 pixels up and to the left of the row's origin. `silent` passes the setting that
// turns off the popup's sound, and `withPlayer` hands it this row's player.
void PlayerController::openFriendPopup(const char* id, bool silent, bool withPlayer) {
    const auto main = GameMain::main();
    const auto& layer = main->friendsPopup();
    if (!layer) return;
    const auto point = calculatePopupPoint();
    platform::json::Json values = nullptr;
    if (silent) values = platform::json::Json{{ProtoSimplePopupController::SETTINGS_DISABLE_SOUND, true}};
    const auto popup = layer->createPopub(id, point.x - 5, point.y - 5, values);
    if (popup && withPlayer) popup->userInfo(player_);
}

// Opened without the silent setting and without the player, unlike the other two popups.
void PlayerController::createInChainPopup() { openFriendPopup(IN_CHAIN_POPUP, false, false); }

void PlayerController::createPlayChainPopup() { openFriendPopup(PLAY_CHAIN_POPUP, true, true); }

void PlayerController::createInviteToGamePopup() {
    MainPeopleEvent().setAction(MainPeopleEvent::INVITE_FRIEND).exec();
    playSound(EmbdedSounds::GENERIC_BTN_PRESS);
    openFriendPopup(INVITE_POPUP, true, true);
}

pd::Point PlayerController::calculatePopupPoint() const {
    if (!view_) return {};
    const auto main = GameMain::main();
    const auto& gameView = main->view();
    const double gx = gameView ? gameView->x() : 0;
    const double gy = gameView ? gameView->y() : 0;
    // Passing the negative offset turns the row's origin into game view coordinates, as long as
    // nothing in between is scaled. With the game view at (100, 40) and the row at (700, 300) on
    // the stage, the result is (600, 260).
    return view_->localToGlobal(pd::Point{-gx, -gy});
}

void PlayerController::dispose() {
    // Listeners go first, so that no event reaches a row that is half taken apart; the handlers
    // use `player_` without testing it. A second call finds everything empty and does nothing.
    for (const auto& s : subscriptions_)
        if (auto source = s.source.lock()) source->removeEventListener(s.id);
    subscriptions_.clear();
    // The status hub lives for the run.
    for (const auto id : hubListeners_) TournamentUtils::getInstance().removeEventListener(id);
    hubListeners_.clear();
    if (auto socket = liveSocket_.lock()) socket->removeEventListener(liveTournamentEnd_);
    liveSocket_.reset();
    liveTournamentEnd_ = 0;
    // Needs `points_`, so it must run before that field is released below; otherwise the tweens
    // would stay on the juggler.
    stopCountUp();
    // Done while the view still exists, so each bubble leaves its parent and stops its own cycle
    // before the view is disposed.
    freeBubbles();
    player_.reset();
    // The button is still held here; its listener has to be removed before the view is disposed
    // and the pointer dropped.
    if (invite_ && inviteTapped_) invite_->removeEventListener(inviteTapped_);
    inviteTapped_ = 0;
    name_.reset();
    points_.reset();
    chainIcon_.reset();
    online_.reset();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
    hitArea_.reset();
    avatar_.reset();
    chakras_.reset();
    badge_.reset();
    invite_.reset();
    view_.reset();
}

}  // namespace zelvo
