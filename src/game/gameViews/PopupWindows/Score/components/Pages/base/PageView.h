#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

class ScorePlayerList;
class ScoreScrollPanel;

// A leaderboard page's view: a 670 by 480 scroll panel (vertical only) holding the row list,
// and the place the popup keeps for it while another tab is shown.
class PageView : public platform::display::Sprite {
public:
    static constexpr const char* ON_SCROLL = "on_scroll";
    static constexpr double PANEL_WIDTH = 670;
    static constexpr double PANEL_HEIGHT = 480;

    int oldX() const { return oldX_; }
    void oldX(int v) { oldX_ = v; }
    int oldY() const { return oldY_; }
    void oldY(int v) { oldY_ = v; }

    const std::shared_ptr<ScoreScrollPanel>& scrollPanel() const { return panel_; }
    const std::shared_ptr<ScorePlayerList>& list() const { return list_; }

    void dispose() override;

protected:
    // The panel with the row list inside; every change of its scroll position calls `onPanelScroll`.
    void createPanel();
    virtual void onPanelScroll() {}

    std::shared_ptr<ScoreScrollPanel> panel_;
    std::shared_ptr<ScorePlayerList> list_;

private:
    int oldX_ = 0;
    int oldY_ = 0;
};

}  // namespace zelvo
