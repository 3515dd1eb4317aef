/*
 * Assembles the footer and passes the game's spin, bet and win changes on to its parts. initClass
 * makes the parts and places them; until then the other calls do nothing, as each checks for the
 * part it needs. A spin runs from startRotation, which clears the silver win, to newSpin, which
 * releases the buttons and may show the new win.
 */
#include "gameViews/footer/Footer.h"

#include "gameViews/GameViews.h"
#include "utils/globals/InterfaceMagicVars.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

void Footer::initClass() {
    // The background doubles as the sign that the footer is built, so a second call adds nothing.
    if (mFooterBackground_) return;
    mFooterBackground_ = addChild(std::make_shared<FooterBackground>());
    mButtonsSpin_ = addChild(std::make_shared<ButtonsSpin>());
    mButtonsSpin_->initClass();
    mBetAndWin_ = addChild(std::make_shared<BetAndWin>());
    mBetAndWin_->initClass();
    resizeContent();
}

void Footer::resizeContent() {
    if (!mFooterBackground_) return;
    const int width = InterfaceVars::progectWidth();
    // Centres a strip 1100 wide: a layout of 1300 gives x 100, and one of 1000 gives -50, cutting
    // both sides equally.
    mFooterBackground_->x((width - 1100) / 2.0);
    mButtonsSpin_->x(GameViews::round(width / 2.0));
    mButtonsSpin_->resizeContent();
    mBetAndWin_->x(GameViews::round(width / 2.0));
    mBetAndWin_->y(InterfaceMagicVars::FOOTER_BET_AND_WIND_Y);
}

void Footer::startRotation(double direction) {
    if (!mButtonsSpin_) return;
    mButtonsSpin_->startRotation(direction);
    mBetAndWin_->win().changeWin(0);
}

void Footer::newSpin(bool showWin) {
    // This one check also covers the bet strip, which initClass makes in the same run.
    if (!mButtonsSpin_) return;
    mButtonsSpin_->stop();
    if (showWin) mBetAndWin_->win().changeWin(MainServerVars::user().winningSilver());
}

void Footer::updateSpinsInButtons() {
    if (mButtonsSpin_) mButtonsSpin_->updateSpins();
}

void Footer::updateBet() {
    if (mBetAndWin_) mBetAndWin_->updateBet();
}

void Footer::udateZelvo(int n) {
    if (mBetAndWin_) mBetAndWin_->udateZelvo(n);
}

void Footer::stormStart() {
    if (mButtonsSpin_) mButtonsSpin_->stormStart();
}

void Footer::dispose() {
    if (disposed()) return;
    if (mBetAndWin_) mBetAndWin_->dispose();
    removeFromParent();
    GameSprite::dispose();
}

}  // namespace zelvo
