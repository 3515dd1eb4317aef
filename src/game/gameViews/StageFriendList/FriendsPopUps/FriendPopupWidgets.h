#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform::display {
class DisplayObjectContainer;
}

namespace zelvo {

class BaseButton;
class IPlayer;
class PlayerController;

// What the player popup and the in-chain popup share.

// Where the player block of a friend popup stands.
constexpr double POPUP_PLAYER_X = 12;
constexpr double POPUP_PLAYER_Y = 12;
// Where the small buttons stand, and their width.
constexpr double POPUP_BUTTON_X = 13;

// The player block at the top of a friend popup: the player's row, made to take no touches
// (so a touch on it reaches the popup's back), added to `parent`. None without a player.
std::shared_ptr<PlayerController> popupPlayerBlock(platform::display::DisplayObjectContainer& parent,
                                                   const std::shared_ptr<IPlayer>& player);

// A full-width small button at (13, y) of `parent`, calling `action` when tapped.
std::shared_ptr<BaseButton> popupButton(platform::display::DisplayObjectContainer& parent, const std::string& label,
                                        double y, std::function<void()> action);

// Asks the player for the silver of a request between players: the "ASK_SILVER" command (its
// answer is not read) and, for an offline player, the social network's ask-for request too.
void askSilverOf(const std::shared_ptr<IPlayer>& player);

// Opens the send-silver confirmation for the player at (x, y) of the friend popup layer, with
// the player as its values and its `userInfo`.
void openSendSilverTo(const std::shared_ptr<IPlayer>& player, double x, double y);

}  // namespace zelvo
