#pragma once

#include <memory>
#include <string>

namespace zelvo {

class IPlayer;
class ProtoSimplePopupController;

// Opens a friend popup about a player: at his row in the friends or strangers list; without one,
// at the chain row's point when he is the chain's partner; else at the friends panel's fallback
// point, so that the popup is always shown. With `asValues` the popup is built with the player as
// its values; either way its `userInfo` becomes the player. None when the screen has no friends
// panel or popup layer.
std::shared_ptr<ProtoSimplePopupController> openPlayerPopup(const std::string& name,
                                                            const std::shared_ptr<IPlayer>& player, bool asValues);

}  // namespace zelvo
