#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "platform/display/TouchEvent.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Image;
}

namespace zelvo {

class BaseButton;
class ChakraNotification;
class FreandUserChackras;
class IAmulet;
class InTournamentIcon;
class IPlayer;
class PlayerView;
class SeeThroughSpriteForPlayer;
class SilverNotification;
class UserAvatarView;
class ZelvoReelNotification;

// One other player in the friends panel: picture with the worn amulet, name, online dot, chain
// icon, Zelvo points, opened chakras, tournament place badge and, for a friend who does not play
// the game yet, an INVITE button. The row follows its player's state events and redraws only the
// element concerned; a tap opens the friend popup that fits the player.
//
// The same class is the base of the chain row's blocks and of the lists' invite row, and the
// untouchable player block at the top of the friend popups. Settings (`touchable`,
// `clickableAmulet`, `showInChainIcon`) are read by `initClass`, so they are set before it.
class PlayerController : public std::enable_shared_from_this<PlayerController> {
public:
    // The popup ids the row opens in the friend popup layer.
    static constexpr const char* IN_CHAIN_POPUP = "sInChain";
    static constexpr const char* PLAY_CHAIN_POPUP = "sPlayChain";
    static constexpr const char* INVITE_POPUP = "sInvite";
    static constexpr const char* INVITE_LABEL = "INVITE";
    // The longest names, "..." included, of a touchable and of an inert row.
    static constexpr int NAME_SYMBOLS = 25;
    static constexpr int NAME_SYMBOLS_UNTOUCHABLE = 20;
    static constexpr std::uint32_t NAME_COLOR = 0x7B6E63;
    static constexpr std::uint32_t NAME_ROUND_COLOR = 0xFFFEF8;
    static constexpr std::uint32_t POINTS_COLOR = 0x6A1E0A;
    static constexpr std::uint32_t POINTS_ROUND_COLOR = 0xFF670C;
    // Each half of one count-up step, in display frames.
    static constexpr int FADE_FRAMES = 10;
    static constexpr double BIG_WIN_VOLUME = 25;
    static constexpr double REEL_VOLUME = 25;
    static constexpr double CHAKRA_VOLUME = 10;
    // Where the bubbles stand: 10 px above the row, the chakra bubble also 5 px to the left.
    static constexpr double BUBBLE_Y = -10;
    static constexpr double CHAKRA_BUBBLE_X = -5;
    // The row's size and its clip (the badge left of the picture and the bubbles above stay in).
    static constexpr double WIDTH = 250;
    static constexpr double HEIGHT = 50;

    // With `tournamentSkin` (the lists' rows) the row recolours itself when a round starts or ends.
    explicit PlayerController(bool tournamentSkin = false);
    virtual ~PlayerController();
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    // Builds the row for a player.
    virtual void initClass(const std::shared_ptr<IPlayer>& player);

    const std::shared_ptr<PlayerView>& view() const { return view_; }
    const std::shared_ptr<IPlayer>& friend_() const { return player_; }

    bool touchable() const { return touchable_; }
    void touchable(bool value) { touchable_ = value; }
    bool clickableAmulet() const { return clickableAmulet_; }
    void clickableAmulet(bool value) { clickableAmulet_ = value; }
    bool showInChainIcon() const { return showInChainIcon_; }
    void showInChainIcon(bool value) { showInChainIcon_ = value; }
    // Set by the lists: the row lies inside its list's visible window. Notices show only then.
    bool isVisible() const { return isVisible_; }
    void isVisible(bool value) { isVisible_ = value; }
    // True for a row that stands for no player; the friends order puts such rows last.
    virtual bool isOtherUser() const { return isOtherUser_; }
    virtual void isOtherUser(bool value) { isOtherUser_ = value; }
    // The clock time (ms) at which the row last saw its player come online, 0 when never.
    virtual double lastOnlineStatusUpdate() const { return lastOnlineStatusUpdate_; }

    // Hides the INVITE button now and whenever it is rebuilt.
    void hideInvite();
    // A hook for re-laying the row after `initClass`; a plain row does nothing.
    virtual void resize() {}
    // The row's origin in the coordinates of the game screen's view (where the friend popups lie).
    platform::display::Point calculatePopupPoint() const;
    // Gives the picture a new amulet badge (none for null or a special amulet).
    void changeAmulet(const std::shared_ptr<IAmulet>& amulet);

    // Counts the points text up to the player's total: `steps` more steps after this one.
    void balanceChange(int steps);
    // The notices of a big win, a bonus-wheel win and a new chakra: each shows its bubble over
    // the row (the one that shows already, when there is one) while the player's tab shows and
    // the row lies inside its list's window, and plays its sound.
    void silverNotification(std::int32_t silver);
    void reelNotification(std::int32_t value);
    void chakraNotification(std::int32_t chakra_id);

    // What a tap does.
    virtual void backClick(platform::display::TouchEvent& event);
    virtual void createInChainPopup();
    void createPlayChainPopup();
    void createInviteToGamePopup();

    // The build steps of `initClass`, in its order.
    void createBack();
    void createAvatar();
    void createName();
    void createOnline();
    void createInChainWith();
    void createZelvoPoint();
    void createChakras();

    // Frees the row: every listener, tween and element; the view leaves its parent.
    virtual void dispose();

    // The elements, for the owner's layout and for tests; none where the row has no such element.
    const std::shared_ptr<SeeThroughSpriteForPlayer>& hitArea() const { return hitArea_; }
    const std::shared_ptr<UserAvatarView>& avatar() const { return avatar_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& nameField() const { return name_; }
    const std::shared_ptr<platform::display::Image>& onlineDot() const { return online_; }
    const std::shared_ptr<platform::display::Image>& chainIcon() const { return chainIcon_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& pointsField() const { return points_; }
    const std::shared_ptr<FreandUserChackras>& chakraLine() const { return chakras_; }
    const std::shared_ptr<InTournamentIcon>& tournamentBadge() const { return badge_; }
    const std::shared_ptr<BaseButton>& inviteButton() const { return invite_; }
    // The bubble of each kind that shows over the row; none while no such bubble shows.
    const std::shared_ptr<SilverNotification>& silverBubble() const { return silverBubble_; }
    const std::shared_ptr<ZelvoReelNotification>& reelBubble() const { return reelBubble_; }
    const std::shared_ptr<ChakraNotification>& chakraBubble() const { return chakraBubble_; }
    // The label of a place on the badge: "#" and the place, "#99+" from 100 on.
    static std::string placeLabel(double place);

protected:
    // Holds a listener on a source for `dispose` to remove.
    void listen(const std::shared_ptr<platform::core::EventDispatcher>& source, const std::string& type,
                platform::core::EventDispatcher::Listener listener);
    void createView();
    // Keeps the row's player without building anything for it.
    void keepPlayer(const std::shared_ptr<IPlayer>& player) { player_ = player; }

    std::shared_ptr<PlayerView> view_;

private:
    struct Subscription {
        std::weak_ptr<platform::core::EventDispatcher> source;
        platform::core::ListenerId id;
    };

    void addListeners();
    void followTournamentSkin();
    void roundLook(bool round);
    void createInviteButton(bool round);
    void updateTournamentStatus();
    void onTournamentEnd();
    void onZelvoUpdate(std::int32_t old, std::int32_t total);
    void stopCountUp();
    // Whether a notice shows now (the player's tab shows and the row is inside its window);
    // writes "player row: shows|skips <kind> notice <player id> <value>" to the debug trace.
    bool noticeShown(const char* kind, std::int32_t value) const;
    void playNotice(const char* sound, double volume);
    // The bubble in `slot`, made over the row when none shows; after `fill` it is shown, and at
    // the end of its fade it is freed and the slot emptied.
    template <class T, class Fill>
    void showBubble(std::shared_ptr<T> PlayerController::*slot, double x, Fill fill);
    void freeBubbles();
    void openFriendPopup(const char* id, bool silent, bool withPlayer);
    bool isChainPartner() const;
    void updateOnline();
    void updateChain();

    bool tournamentSkin_;
    bool touchable_ = true;
    bool clickableAmulet_ = false;
    bool showInChainIcon_ = false;
    bool isVisible_ = true;
    bool isOtherUser_ = false;
    bool hideInvite_ = false;
    bool round_ = false;
    double lastOnlineStatusUpdate_ = 0;
    std::shared_ptr<IPlayer> player_;
    std::shared_ptr<SeeThroughSpriteForPlayer> hitArea_;
    std::shared_ptr<UserAvatarView> avatar_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<platform::display::Image> online_;
    std::shared_ptr<platform::display::Image> chainIcon_;
    std::shared_ptr<platform::canvas::GpuTextField> points_;
    std::shared_ptr<FreandUserChackras> chakras_;
    std::shared_ptr<InTournamentIcon> badge_;
    std::shared_ptr<BaseButton> invite_;
    std::shared_ptr<SilverNotification> silverBubble_;
    std::shared_ptr<ZelvoReelNotification> reelBubble_;
    std::shared_ptr<ChakraNotification> chakraBubble_;
    platform::core::ListenerId inviteTapped_ = 0;
    std::vector<Subscription> subscriptions_;
    std::vector<platform::core::ListenerId> hubListeners_;
    // The live client and its listener of "tournament_end".
    std::weak_ptr<platform::core::EventDispatcher> liveSocket_;
    platform::core::ListenerId liveTournamentEnd_ = 0;
};

}  // namespace zelvo
