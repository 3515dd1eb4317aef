#pragma once

namespace zelvo {

// The chat window's model: the window keeps nothing of its own beyond its view.
class ChatModel {};

}  // namespace zelvo
