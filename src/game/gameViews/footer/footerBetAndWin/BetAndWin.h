#pragma once

#include <memory>

#include "gameViews/footer/footerBetAndWin/BetController.h"
#include "gameViews/footer/footerBetAndWin/SilverWinController.h"
#include "gameViews/footer/footerBetAndWin/ZelvoWinController.h"
#include "platform/display/Image.h"
#include "utils/GameSprite.h"

namespace zelvo {

// The strip between the spin buttons: its background ("game_winbet_bg.png"), then BET, the
// silver WIN and the Zelvo WIN from left to right. It takes no touches. The footer puts its
// origin at the middle of the layout width; the strip is centred on it.
class BetAndWin : public GameSprite {
public:
    // The displays' places: the first one's x and the step between them, about the middle.
    static constexpr double FIRST_X = -180;
    static constexpr double STEP_X = 125;
    static constexpr double DISPLAY_Y = 9;

    BetAndWin() { touchable(false); }

    // Makes the background, then the bet, silver win and Zelvo win displays.
    void initClass();

    SilverWinController& win() { return *mSilverWin_; }
    BetController& bet() { return *mBet_; }
    ZelvoWinController& zelvoWin() { return *mZelvoWin_; }

    void updateBet() { mBet_->updateBet(); }
    void udateZelvo(int n) { mZelvoWin_->changeWin(n); }

    // The background (nullptr when the skin's atlas is not loaded).
    const std::shared_ptr<platform::display::Image>& background() const { return background_; }

    // Ends the count-ups and frees the displays.
    void dispose() override;

private:
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<BetController> mBet_ = std::make_shared<BetController>();
    std::shared_ptr<SilverWinController> mSilverWin_ = std::make_shared<SilverWinController>();
    std::shared_ptr<ZelvoWinController> mZelvoWin_ = std::make_shared<ZelvoWinController>();
};

}  // namespace zelvo
