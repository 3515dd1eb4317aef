#pragma once

#include <memory>

namespace platform::display {
class DisplayObjectContainer;
}

namespace zelvo {

class IPlayer;
class PlayerController;

// Where the player block of a friend popup stands.
constexpr double POPUP_PLAYER_X = 12;
constexpr double POPUP_PLAYER_Y = 12;

// The player block at the top of a friend popup: the player's row, made to take no touches
// (so a touch on it reaches the popup's back), added to `parent`. None without a player.
std::shared_ptr<PlayerController> popupPlayerBlock(platform::display::DisplayObjectContainer& parent,
                                                   const std::shared_ptr<IPlayer>& player);

}  // namespace zelvo
