#pragma once

#include <memory>
#include <string>

namespace zelvo {

// The chat with the chain partner, in its least form until the chat lands: it takes the partner's
// lines and does nothing with them. The friends panel makes the one chat of the run.
class ChatsController : public std::enable_shared_from_this<ChatsController> {
public:
    virtual ~ChatsController() = default;

    // Becomes the chat that `chat()` answers.
    void initClass();
    // The chat of the run; none while no panel has made one.
    static std::shared_ptr<ChatsController> chat();

    // A line of the partner came.
    virtual void cammingMassege(const std::string& /*text*/) {}
    // Opens the chat window (the chain row's chat button passes 1) / closes it when the chain or
    // the request ended. Until the chat lands, neither shows anything.
    virtual void createChat(int /*mode*/) {}
    virtual void removeChat() {}
};

}  // namespace zelvo
