#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabsModel.h"

namespace platform::display {
class Image;
}

namespace zelvo {

class ScoreTabsView;

// The leaderboard's tab bar: DAILY, WEEKLY, ALL TIME, FRIENDS and ACHIEVEMENTS, the start tab
// chosen, and a medal over the right end of each board's tab where the player holds place 1, 2
// or 3 there (read once, when the bar is built).
class ScoreTabsController {
public:
    static constexpr double MEDAL_Y = 12;

    ScoreTabsController();
    ~ScoreTabsController();

    // Builds the bar with the start tab chosen (no callback is connected yet).
    void initClass(const std::string& start);
    // Connects the callback that shows a tab's page.
    void tabsClick(ScoreTabsModel::TabCallback fn);

    const std::shared_ptr<ScoreTabsView>& view() const { return view_; }
    ScoreTabsModel& model() { return model_; }
    const std::vector<std::shared_ptr<platform::display::Image>>& medals() const { return medals_; }

    void dispose();

private:
    void addMedals();

    std::shared_ptr<ScoreTabsView> view_;
    ScoreTabsModel model_;
    std::vector<std::shared_ptr<platform::display::Image>> medals_;
};

}  // namespace zelvo
