#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

class PageController;
class ScoreTabsController;
class WindowCloseBigButton;

// The leaderboard's model: its five pages, the close button and the content builder run once the
// popup has been shown. A tab change takes every page out of the popup (keeping its place) and
// puts the tab's page back on top, loads it and reports the tab to analytics.
class ScoreModel : public ProtoPopupModel {
public:
    void afterShowCB(std::function<void()> fn) { afterShowCB_ = std::move(fn); }

    void addButtonClose(const std::shared_ptr<WindowCloseBigButton>& button);
    void addScoreTabsController(const std::shared_ptr<ScoreTabsController>& tabs);
    void addPageAllTime(const std::shared_ptr<PageController>& page) { allTime_ = page; }
    void addPageAchievements(const std::shared_ptr<PageController>& page) { achievements_ = page; }
    void addPageDaily(const std::shared_ptr<PageController>& page) { daily_ = page; }
    void addPageFriends(const std::shared_ptr<PageController>& page);
    void addPageWeekly(const std::shared_ptr<PageController>& page) { weekly_ = page; }

    // Shows the page of a tab value; a value that names no tab shows none and reports nothing.
    void tabsClick(const std::string& value);

    // The pages in the order all time, achievements, daily, friends, weekly.
    std::vector<std::shared_ptr<PageController>> pages() const;
    std::shared_ptr<PageController> pageOf(const std::string& value) const;

    void dispose() override;

protected:
    void afterShow() override;

private:
    std::function<void()> afterShowCB_;
    std::shared_ptr<WindowCloseBigButton> closeButton_;
    std::shared_ptr<PageController> allTime_, achievements_, daily_, friends_, weekly_;
    platform::core::ListenerId closeListener_ = 0;
    platform::core::ListenerId friendsCloseListener_ = 0;
};

}  // namespace zelvo
