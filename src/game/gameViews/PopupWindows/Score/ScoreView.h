#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "platform/display/Image.h"

namespace zelvo {

class PageController;
class ScoresBack;
class ScoreTabsController;
class WindowCloseBigButton;

// The leaderboard's window, bottom to top: the big background, the title picture, the close
// button, the tab bar and the pages (the boards at (188, 185), the achievements at (95, 175)).
class ScoreView : public ProtoPopupView {
public:
    static constexpr double HEADER_Y = 38;
    static constexpr double CLOSE_MAX_X = 843;
    static constexpr double CLOSE_Y = 10;
    static constexpr double TABS_X = 24;
    static constexpr double TABS_Y = 75;
    static constexpr double BOARD_X = 188;
    static constexpr double BOARD_Y = 185;
    static constexpr double ACHIEVEMENTS_X = 95;
    static constexpr double ACHIEVEMENTS_Y = 175;

    // The background and the title picture.
    void createBackground();

    void addButtonClose(const std::shared_ptr<WindowCloseBigButton>& button);
    void addScoreTabsController(const std::shared_ptr<ScoreTabsController>& tabs);
    void addPageAllTime(const std::shared_ptr<PageController>& page) { addBoard(page); }
    void addPageAchievements(const std::shared_ptr<PageController>& page);
    void addPageDaily(const std::shared_ptr<PageController>& page) { addBoard(page); }
    void addPageFriends(const std::shared_ptr<PageController>& page) { addBoard(page); }
    void addPageWeekly(const std::shared_ptr<PageController>& page) { addBoard(page); }

    // x = min(843, stage width - game screen view's x - button width - 10).
    void placeCloseButton();

    const std::shared_ptr<ScoresBack>& back() const { return back_; }
    const std::shared_ptr<platform::display::Image>& title() const { return title_; }
    const std::shared_ptr<WindowCloseBigButton>& closeButton() const { return close_; }

    void dispose() override;

private:
    void addBoard(const std::shared_ptr<PageController>& page);

    std::shared_ptr<ScoresBack> back_;
    std::shared_ptr<platform::display::Image> title_;
    std::shared_ptr<WindowCloseBigButton> close_;
};

}  // namespace zelvo
