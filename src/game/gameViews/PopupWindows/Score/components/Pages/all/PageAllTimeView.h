#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/PopupWindows/Score/components/Pages/base/PageView.h"
#include "gameViews/PopupWindows/Score/components/Pages/interfaces/IPageView.h"

namespace zelvo {

class ScoreSelfOutsideList;
class ZelvoLoading;
namespace scorelist {
class Footer;
}

// A ranked board's view (the all-time board; the day's and the week's derive from it): the row
// list, the player's own row pinned over the bottom of the list while his row in the list is
// not in view, the column captions 25 px above the list and, until the first answer, a spinner.
class PageAllTimeView : public PageView, public IPageView {
public:
    static constexpr double SELF_Y = 425;
    static constexpr double FOOTER_Y = -25;
    static constexpr double SPINNER_X = 270;
    static constexpr double SPINNER_Y = 220;

    // Builds the page with the place and points known before any answer: {position, zelvo}.
    virtual void init(std::int32_t position, std::int32_t zelvo);

    void initListData(const ScorePlayerList::Records& items, std::int32_t position, std::int32_t zelvo = 0,
                      ScoreUserPrototipe::CallBack friendCallBack = nullptr) override;
    void removeFriend(const std::string& id) override;
    int verticalScrollPosition() override;
    int maxVerticalScrollPosition() override;
    void showBlockSelf() override;
    void hideBlockSelf() override;

    // Draws the rows near the visible part; hides the pinned row while the player's row in the
    // list is in view or above it, shows it otherwise; then announces "on_scroll".
    void pinRule();

    const std::shared_ptr<ScoreSelfOutsideList>& selfOutside() const { return self_; }
    const std::shared_ptr<scorelist::Footer>& footer() const { return footer_; }
    const std::shared_ptr<ZelvoLoading>& spinner() const { return spinner_; }

    void dispose() override;

protected:
    // The points caption of the column captions.
    virtual std::string footerLabel() const;
    virtual bool hasPinnedRow() const { return true; }
    virtual bool showsSpinner() const { return true; }
    void onPanelScroll() override { pinRule(); }
    void removeSpinner();

    std::shared_ptr<ScoreSelfOutsideList> self_;
    std::shared_ptr<scorelist::Footer> footer_;
    std::shared_ptr<ZelvoLoading> spinner_;

private:
    bool pinnedShown_ = true;
};

}  // namespace zelvo
