#pragma once

#include <any>
#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "gameViews/sales/windows/SaleWindowData.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class SaleGoldButton;
class SalesCloseButton;

// The sale window's view, 526 by 432: the sale's background turning slowly inside the window's
// rectangle, the content picture over it, the close button near the top-right corner and BUY
// near the bottom. The close button dispatches "close"; BUY disables itself and dispatches "buy".
// The turning runs on the view's display frames (0.6 degrees a frame about the background's own
// centre, a full turn in 600 frames) and stops with the view.
class AnimatedWindowView : public ProtoPopupView {
public:
    static constexpr const char* CLOSE = "close";
    static constexpr const char* BUY = "buy";
    static constexpr int WIDTH = 526;
    static constexpr int HEIGHT = 432;
    static constexpr double ROTATION_ANGLE = 0.6;
    static constexpr int FRAMES_PER_TURN = 600;

    void initClass(const std::any& data = {}, const std::shared_ptr<ProtoPopupModel>& model = nullptr) override;

    virtual void isEnableBuyAction(bool enabled);
    const std::shared_ptr<SaleGoldButton>& btnAccept() const { return btnAccept_; }
    const std::shared_ptr<SalesCloseButton>& closeButton() const { return closeButton_; }
    const std::shared_ptr<ProtoPopupModel>& model() const { return model_; }
    // The clipped container of the background and the background picture in it (none when the
    // sale has no background).
    const std::shared_ptr<platform::display::Sprite>& backgroundContainer() const { return backgroundContainer_; }
    const std::shared_ptr<platform::display::Image>& backgroundImage() const { return backgroundImage_; }
    const std::shared_ptr<platform::display::Image>& contentImage() const { return contentImage_; }
    // The display frames the background has turned.
    int turnedFrames() const { return turnedFrames_; }

    void dispose() override;

protected:
    // Builds background, content, close button and BUY, in that order.
    virtual void createComponents();

    SaleWindowData data_;
    std::shared_ptr<ProtoPopupModel> model_;

private:
    void createBackground();
    void createContent();
    void createCloseButton();
    void createBuyButton();
    void turn();

    std::shared_ptr<platform::display::Sprite> backgroundContainer_;
    std::shared_ptr<platform::display::Image> backgroundImage_;
    std::shared_ptr<platform::display::Image> contentImage_;
    std::shared_ptr<SalesCloseButton> closeButton_;
    std::shared_ptr<SaleGoldButton> btnAccept_;
    platform::core::ListenerId frameListener_ = 0;
    int turnedFrames_ = 0;
};

}  // namespace zelvo
