#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gameViews/StageFriendList/Chat/ChatText.h"
#include "utils/GameController.h"

namespace zelvo {

class ChatModel;
class ChatView;

// One chat window: its view (ChatView) shows the history it is given and appends to it. SEND
// and Enter (while the input has the focus) send the trimmed input as the live "message" and
// show it as the player's line; nothing is sent for an input of white space only. An unpinned
// window closes after every send, also an empty one. The pin's "on_pinned" and "on_unpinned"
// are dispatched again by the window.
class ChatController : public GameController {
public:
    static constexpr const char* MESSAGE = "message";

    ChatController();
    ~ChatController() override;

    void initClass(bool isPinned = true);

    const std::shared_ptr<ChatView>& view() const { return view_; }
    // Run when the window closes itself (its close button, or a send while unpinned).
    void closeEvent(std::function<void()> callback) { closeEvent_ = std::move(callback); }
    const std::shared_ptr<ChatText::History>& textArray() const;
    void textArray(std::shared_ptr<ChatText::History> lines);

    // A line of the partner, appended.
    void cammingMassege(const std::string& text);
    // The Enter key: sends when the input has the focus.
    void pushEnter();
    void sendClick();
    void closeClick();

    // Whether the window's pin is pinned.
    bool isPinned() const;

    void dispose() override;

private:
    bool closesAfterSend() const;

    std::shared_ptr<ChatView> view_;
    std::shared_ptr<ChatModel> model_;
    std::function<void()> closeEvent_;
    bool disposed_ = false;
};

}  // namespace zelvo
