#pragma once

#include <string>

#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeController.h"

namespace zelvo {

// The friends board page: the server's pages of friends who play and, after them, the player's
// invitable friends of the social network as invite rows, 20 at a time: at once after a short
// last page, else at each scroll to the bottom once the server's pages are done. An invite
// dialog's end removes that friend's row. At most one invitable-friends request runs at a time.
class PageFriendsController : public PageAllTimeController {
public:
    static constexpr int PAGE_SIZE = 20;

    // What an invite row calls once its dialog has closed: the friend's entries and row go.
    void friendCallBack(const std::string& id);

    const std::string& after() const { return after_; }
    bool waitingForFriends() const { return waiting_; }

protected:
    std::shared_ptr<PageView> createViewInstance() override;
    std::shared_ptr<PageModel> createModelInstance() override;
    void onDataReceived() override;
    void checkLoadMore() override;

private:
    void askInvitableFriends();

    std::string after_;
    bool waiting_ = false;
};

}  // namespace zelvo
