#pragma once

namespace zelvo {

// The chat's model: the history and the pin choice are the controller's, so it holds nothing.
class ChatsModel {};

}  // namespace zelvo
