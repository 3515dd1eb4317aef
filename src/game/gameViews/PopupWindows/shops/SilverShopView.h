#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace platform::display {
class Image;
}

namespace zelvo {

class BigGoldButton;
class ScoreScrollPanel;
class ScoresBack;
class ShopSilverList;
class SilverListHeader;
class ZelvoLoading;

// The silver shop's window: the big background, the header picture, the close button (kept on
// narrow screens, never right of 843), the list's column titles, the "Buy Coins" button and,
// until the catalogue comes, the turning spinner; then the rows in a scroll panel under the
// titles.
class SilverShopView : public BigWindowView {
public:
    static constexpr const char* BUY_COINS = "Buy Coins";
    static constexpr double CLOSE_MAX_X = 843;
    static constexpr double LIST_X = 75;
    static constexpr double HEADER_Y = 150;
    static constexpr double PANEL_WIDTH = 800;
    static constexpr double PANEL_HEIGHT = 350;
    static constexpr double BUY_Y = 590;

    // Stops and removes the spinner, and shows the rows of the list under the column titles.
    void showList(const std::shared_ptr<ShopSilverList>& list);

    const std::shared_ptr<ScoresBack>& back() const { return back_; }
    const std::shared_ptr<platform::display::Image>& headerPicture() const { return headerPicture_; }
    const std::shared_ptr<SilverListHeader>& listHeader() const { return listHeader_; }
    const std::shared_ptr<BigGoldButton>& buyButton() const { return buy_; }
    const std::shared_ptr<ZelvoLoading>& spinner() const { return spinner_; }
    const std::shared_ptr<ScoreScrollPanel>& scrollPanel() const { return panel_; }
    const std::shared_ptr<ShopSilverList>& list() const { return list_; }

    void dispose() override;

protected:
    void createComponents() override;
    void createComponent_Back() override;
    void createComponent_Header() override;
    double closeMaxX() const override { return CLOSE_MAX_X; }

private:
    void removeSpinner();

    std::shared_ptr<ScoresBack> back_;
    std::shared_ptr<platform::display::Image> headerPicture_;
    std::shared_ptr<SilverListHeader> listHeader_;
    std::shared_ptr<BigGoldButton> buy_;
    std::shared_ptr<ZelvoLoading> spinner_;
    std::shared_ptr<ScoreScrollPanel> panel_;
    std::shared_ptr<ShopSilverList> list_;
};

}  // namespace zelvo
