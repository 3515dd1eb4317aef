#pragma once

#include <memory>

#include "gameViews/footer/footerBetAndWin/BetController.h"
#include "gameViews/footer/footerBetAndWin/SilverWinController.h"
#include "gameViews/footer/footerBetAndWin/ZelvoWinController.h"
#include "utils/GameSprite.h"

namespace zelvo {

// The strip between the spin buttons: its background, then BET, the silver WIN and the Zelvo WIN
// from left to right. It takes no touches. The footer puts its origin at the middle of the
// layout width; the strip is centred on it.
class BetAndWin : public GameSprite {
public:
    static constexpr const char* PATH_TO_FOOTER_BET_WIN = "game_winbet_bg.png";
    static constexpr double STRIP_WIDTH = 360;
    static constexpr double STRIP_HEIGHT = 40;

    BetAndWin() { touchable(false); }

    // Makes the background, then the bet, silver win and Zelvo win displays.
    void initClass();

    SilverWinController& win() { return *mSilverWin_; }
    BetController& bet() { return *mBet_; }
    ZelvoWinController& zelvoWin() { return *mZelvoWin_; }

    void updateBet() { mBet_->updateBet(); }
    void udateZelvo(int n) { mZelvoWin_->changeWin(n); }

    const std::shared_ptr<platform::display::Sprite>& background() const { return background_; }

private:
    std::shared_ptr<platform::display::Sprite> background_;
    std::shared_ptr<BetController> mBet_ = std::make_shared<BetController>();
    std::shared_ptr<SilverWinController> mSilverWin_ = std::make_shared<SilverWinController>();
    std::shared_ptr<ZelvoWinController> mZelvoWin_ = std::make_shared<ZelvoWinController>();
};

}  // namespace zelvo
