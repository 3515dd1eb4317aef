#pragma once

namespace zelvo {

// The friend popup layer's model: it holds nothing; the layer's state is its list of popups.
class FriendsPopupModel {};

}  // namespace zelvo
