#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"

namespace platform::display {
class Image;
class Sprite;
}  // namespace platform::display

namespace zelvo {

class AmuletBack;
class PopupSprite;
class ScrollForAmulets;
class SmallPinkButton;
class WindowCloseBigButton;
class ZelvoLoading;

// The amulet store's window, laid out in a design frame 1100 wide for the project width W with
// the offset d = (1100 - W) / 2: the background, the close button at the top right (top -50),
// "GET SILVER" below it (top 40), the strip at (d, 155) across W with the covers of its ends 20
// pixels in from either end, the spinner at (540, 290) while the catalogue loads, and the host of
// the to-unlock bubble over everything.
class AmuletStoreView : public ProtoPopupView {
public:
    static constexpr double sButtonCloseY = -50;
    static constexpr double sButtonGetMoreSilverY = 40;
    static constexpr double AMULET_WINDOW_WIDTH = 1100;
    static constexpr double STRIP_Y = 155;
    static constexpr double COVER_INSET = 20;
    static constexpr double SPINNER_X = 540;
    static constexpr double SPINNER_Y = 290;
    static constexpr const char* GET_SILVER = "GET SILVER";

    // Builds the window in order: background, close button, "GET SILVER", covers and strip, the
    // bubble host; then the layout and the turning spinner.
    void build(const std::shared_ptr<ScrollForAmulets>& scroller);
    // Lays the window out for the current project width.
    void layout();
    // Places the close button 10 pixels inside the right edge of the project width and of the
    // visible stage.
    void placeCloseButton();
    void removeSpinner();

    double offset() const;

    const std::shared_ptr<AmuletBack>& back() const { return back_; }
    const std::shared_ptr<WindowCloseBigButton>& closeButton() const { return close_; }
    const std::shared_ptr<SmallPinkButton>& getSilverButton() const { return getSilver_; }
    const std::shared_ptr<platform::display::Image>& coverLeft() const { return coverLeft_; }
    const std::shared_ptr<platform::display::Image>& coverRight() const { return coverRight_; }
    const std::shared_ptr<PopupSprite>& popupSprite() const { return popupSprite_; }
    const std::shared_ptr<ZelvoLoading>& spinner() const { return spinner_; }

    void dispose() override;

private:
    std::shared_ptr<AmuletBack> back_;
    std::shared_ptr<WindowCloseBigButton> close_;
    std::shared_ptr<SmallPinkButton> getSilver_;
    std::shared_ptr<platform::display::Image> coverLeft_;
    std::shared_ptr<platform::display::Image> coverRight_;
    std::weak_ptr<ScrollForAmulets> scroller_;
    std::shared_ptr<PopupSprite> popupSprite_;
    std::shared_ptr<ZelvoLoading> spinner_;
};

}  // namespace zelvo
