#pragma once

#include <any>
#include <memory>
#include <string>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace platform::display {
class Stage;
}

namespace zelvo {

class PageController;
class ScoreModel;
class ScoreTabsController;
class ScoreView;
class WindowCloseBigButton;

// The leaderboard (popup kind SCORES): a title, the bar of five tabs and the page of the chosen
// tab: the day's, the week's and the all-time boards, the friends board and the achievements.
// It opens on the tab of the data's `value` (the daily one without data). Each board sends its
// first request the first time its tab is shown and keeps its rows and scroll position between
// switches; what the boards loaded outlives the popup only in `scores` of MainServerVars.
class ScoreController : public ProtoPopupController {
public:
    ScoreController();
    ~ScoreController() override;

    void initClass(const std::any& obj = {}) override;
    void dispose() override;

    const std::string& startValue() const { return value_; }
    // The data the popup was opened with (none, or a record with `value`).
    const std::any& openingData() const { return data_; }
    std::shared_ptr<ScoreView> scoreView() const;
    std::shared_ptr<ScoreModel> scoreModel() const;
    const std::shared_ptr<ScoreTabsController>& tabs() const { return tabs_; }
    const std::shared_ptr<WindowCloseBigButton>& closeButton() const { return close_; }

private:
    void createContent();
    void stopResize();

    std::string value_;
    std::any data_;
    std::shared_ptr<WindowCloseBigButton> close_;
    std::shared_ptr<ScoreTabsController> tabs_;
    std::shared_ptr<PageController> allTime_, achievements_, daily_, friends_, weekly_;
    std::weak_ptr<platform::display::Stage> stage_;
    platform::core::ListenerId resizeListener_ = 0;
};

}  // namespace zelvo
