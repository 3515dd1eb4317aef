#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/StageFriendList/Chat/ChatText.h"
#include "platform/core/EventDispatcher.h"
#include "utils/GameController.h"

namespace zelvo {

class ChatController;
class ChatsModel;
class ChatsView;
class NotificationChat;

// The chat with the chain partner, one for the run, reached through `chat()`. It owns the
// history (in memory only, emptied when the chain store reports "chain_close" or
// "chain_resume"), the pin choice (pinned at the start, handed to every new window), at most one
// window and at most one bubble. The friends panel makes it and shows its view 47 px below the
// panel's top; the chain row opens and closes the window; the live "message" hands it the
// partner's lines. The Enter key sends from an open window whose input has the focus.
class ChatsController : public GameController {
public:
    static constexpr double WINDOW_X = 30;
    static constexpr double BUBBLE_X = 100;
    static constexpr double BUBBLE_Y = -60;
    static constexpr std::uint32_t KEY_ENTER = 13;

    ChatsController();
    ~ChatsController() override;

    // Becomes the chat that `chat()` answers; makes the view and the model and starts following
    // the chain store and the keys.
    void initClass();
    // The chat of the run; none while no panel has made one.
    static std::shared_ptr<ChatsController> chat();

    const std::shared_ptr<ChatsView>& view() const { return view_; }

    // Opens a window (closing an open one first) on the history, with the pin choice. The
    // argument is not read (the chain row passes 1, the bubble the partner's id).
    virtual std::shared_ptr<ChatController> createChat(int user_id = 1);
    // A line of the partner came: its sound, the line in the history (and in the open window),
    // and the bubble when no window is open.
    virtual void cammingMassege(const std::string& text);
    // Closes the open window and any bubble; nothing without a window.
    virtual void removeChat();
    void createNotificationChat(const std::string& text);
    void removeNotificationChat();

    const std::shared_ptr<ChatText::History>& history() const { return history_; }
    bool isPinned() const { return isPinned_; }
    const std::shared_ptr<ChatController>& window() const { return window_; }
    const std::shared_ptr<NotificationChat>& notification() const { return notification_; }

    void dispose() override;

private:
    void onKeyDown(platform::core::Event& event);
    void pinChosen(bool pinned);

    std::shared_ptr<ChatsView> view_;
    std::shared_ptr<ChatsModel> model_;
    std::shared_ptr<ChatText::History> history_ = std::make_shared<ChatText::History>();
    bool isPinned_ = true;
    std::shared_ptr<ChatController> window_;
    std::shared_ptr<NotificationChat> notification_;
    platform::core::ListenerId closeListener_ = 0;
    platform::core::ListenerId resumeListener_ = 0;
};

}  // namespace zelvo
