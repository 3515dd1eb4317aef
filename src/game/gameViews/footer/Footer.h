#pragma once

#include <memory>

#include "gameViews/footer/FooterBackground.h"
#include "gameViews/footer/buttonsSpin/ButtonsSpin.h"
#include "gameViews/footer/footerBetAndWin/BetAndWin.h"
#include "utils/GameSprite.h"

namespace zelvo {

// The strip along the bottom edge of the game screen: its background, the two spin buttons and,
// between them, the bet and win displays. Its origin is the bottom edge of the layout; the spin
// state machine tells it what to show while a spin runs.
class Footer : public GameSprite {
public:
    static constexpr double FOOTER_POSITION_Y = 760;

    // Makes the background, the button pair and the bet-and-win strip, in that order.
    virtual void initClass();
    // Places the footer's parts for the current layout width.
    virtual void resizeContent();

    // The spin buttons show the running spin; the silver win display goes to 0.
    virtual void startRotation(double direction);
    // The spin buttons are back up; the silver win display counts up to the spin's silver win,
    // or, without a win to show (a failed spin), stays as it is.
    virtual void newSpin(bool showWin = true);
    // The spin buttons show the free spins left.
    virtual void updateSpinsInButtons();
    // The bet display follows the free-spin state.
    virtual void updateBet();
    // The Zelvo win display shows n.
    virtual void udateZelvo(int n);
    // Both spin buttons to chosen: the storm look.
    virtual void stormStart();
    void footerPosition() { y(FOOTER_POSITION_Y); }

    const std::shared_ptr<FooterBackground>& footerBackground() const { return mFooterBackground_; }
    const std::shared_ptr<ButtonsSpin>& buttonsSpin() const { return mButtonsSpin_; }
    const std::shared_ptr<BetAndWin>& betAndWin() const { return mBetAndWin_; }

    // Takes the footer off the screen and frees its parts.
    void dispose() override;

private:
    std::shared_ptr<FooterBackground> mFooterBackground_;
    std::shared_ptr<ButtonsSpin> mButtonsSpin_;
    std::shared_ptr<BetAndWin> mBetAndWin_;
};

}  // namespace zelvo
