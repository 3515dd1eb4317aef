#pragma once

#include <set>

#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelModel.h"

namespace zelvo {

// The pager of the strangers list: strangers from the player storage, and once it has none
// left, the next page of "strangers" from the game server until a page brings fewer than 20.
// A page whose request failed is asked again by the next fetch, before any page not asked yet.
// Every status update of any player re-evaluates the scroll position.
class StrangersScrollPanelModel : public FreandScrollPanelModel {
public:
    // The pages whose requests failed and have not been asked again.
    const std::set<int>& failedPages() const { return failedPages_; }

protected:
    void initEvents() override;
    bool allowUpdatePlayer(const std::shared_ptr<IPlayer>& player) const override;
    PlayerList queryProxy() override;
    void preloadNextItems() override;
    void onOnlineUpdate(const std::shared_ptr<IPlayer>& player) override;
    const char* kind() const override { return "strangers"; }

private:
    void requestPage(int page);

    std::set<int> failedPages_;
};

}  // namespace zelvo
