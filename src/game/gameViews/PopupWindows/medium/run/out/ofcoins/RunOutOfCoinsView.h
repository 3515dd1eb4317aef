#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/MediumWindowView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"

namespace zelvo {

class BigGoldButton;

// The out-of-coins window: the medium frame with its close button ("close"), the header
// picture, the silver pile with the advice beside it, and "Buy Coins" ("buy_coins").
class RunOutOfCoinsView : public MediumWindowView {
public:
    static constexpr const char* EVENT_BUY_COINS = "buy_coins";
    static constexpr const char* BUY_COINS_LABEL = "Buy Coins";
    static constexpr const char* DESCRIPTION =
        "Ask for friends help<br>or collect free coins when<br>available in the daily bonus";

    const std::shared_ptr<platform::display::Image>& headerPicture() const { return headerPicture_; }
    const std::shared_ptr<platform::display::Image>& silver() const { return silver_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& description() const { return description_; }
    const std::shared_ptr<BigGoldButton>& buyCoins() const { return buyCoins_; }
    const std::shared_ptr<SmallWindowCloseButton>& closeButton() const { return _btnClose; }

    void dispose() override;

protected:
    void createComponents() override;

private:
    std::shared_ptr<platform::display::Image> headerPicture_;
    std::shared_ptr<platform::display::Image> silver_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;
    std::shared_ptr<BigGoldButton> buyCoins_;
};

}  // namespace zelvo
