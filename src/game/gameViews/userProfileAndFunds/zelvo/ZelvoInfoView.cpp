/*
 * Draws the Zelvo line and recolours it when a tournament starts or ends. initClass creates the
 * labels before it subscribes through look_, and then applies the present tournament state itself.
 * Numbers arrive through zelvo, separately from the look, so neither change disturbs the other.
 */
#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"

#include <string>

#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

void ZelvoInfoView::initClass() {
    background_ = MainTextureUI::createImgByName(MainTextureUI::NALANCE_ZELVO_VALUE);
    if (background_) addChild(background_);
    mIcon_ = MainTextureUI::createImgByName(MainTextureUI::GAME_ZELVOPOINT_ICON);
    if (mIcon_) {
        mIcon_->x(OFFSET);
        mIcon_->y(8);
        addChild(mIcon_);
    }
    caption_ = addChild(TournamentLook::label("ZELVO", 15, 200, false, COLOR));
    value_ = addChild(TournamentLook::label("0", 75, 200, true, COLOR));
    look_.follow([this](bool on) { tournamentLook(on); });
    // Run for both states, so the colours and the background match the tournament from the start.
    tournamentLook(TournamentUtils::getInstance().isStarted());
}

// Writes plain digits without grouping: 12500 appears as "12500". Before initClass there is no
// label and the number is dropped.
void ZelvoInfoView::zelvo(std::int32_t value) {
    if (value_) value_->text(std::to_string(value));
}

void ZelvoInfoView::tournamentLook(bool on) {
    const std::uint32_t colour = on ? TOURNAMENT_COLOR : COLOR;
    if (caption_) caption_->color(colour);
    if (value_) value_->color(colour);
    // The plain background is only hidden, not removed, so the end of a tournament can bring it
    // back.
    if (background_) background_->visible(!on);
}

void ZelvoInfoView::dispose() {
    // The subscription ends before the sprite is disposed, because its callback uses this view's
    // labels and background.
    look_.release();
    GameSprite::dispose();
}

}  // namespace zelvo
