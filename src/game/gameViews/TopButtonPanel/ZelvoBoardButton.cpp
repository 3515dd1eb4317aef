/*
 * Supplies the two skins that the base class compares and draws, and rebuilds the medal row from
 * the player's stored places. The medals sit in a sprite of their own, so the row can be centred,
 * hidden or emptied as one without touching the button's other children.
 */
#include "gameViews/TopButtonPanel/ZelvoBoardButton.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Places.h"
#include "utils/globals/Scores.h"

namespace zelvo {

const BaseButton::Skin& ZelvoBoardButton::BASE_SKIN() {
    // Built on the first call and shared by all buttons, so the returned reference stays valid.
    // The first picture also serves as the last, the disabled one.
    static const Skin skin{MainTextureUI::sGameTopmenuScoreOn, MainTextureUI::sGameTopmenuScorePr,
                           MainTextureUI::sGameTopmenuScoreOver, MainTextureUI::sGameTopmenuScoreOn};
    return skin;
}
const BaseButton::Skin& ZelvoBoardButton::TOURNAMENT_SKIN() {
    static const Skin skin{MainTextureUI::BUTTON_TOURNAMENT_ZELVOBOARD_ON, MainTextureUI::BUTTON_TOURNAMENT_ZELVOBOARD_DOWN,
                           MainTextureUI::BUTTON_TOURNAMENT_ZELVOBOARD_HOVER, MainTextureUI::BUTTON_TOURNAMENT_ZELVOBOARD_ON};
    return skin;
}

ZelvoBoardButton::ZelvoBoardButton() : medals_(std::make_shared<platform::display::Sprite>()) {
    medals_->touchable(false);
    medals_->x(ROW_CENTRE);
    addChild(medals_);
}

void ZelvoBoardButton::updatePlaces() {
    // The row is emptied and the count reset first, so repeated calls do not add medals to the old
    // ones.
    medals_->removeChildren(0, -1, true);
    count_ = 0;
    const auto& places = *MainServerVars::scores().places();
    for (const std::int32_t place : {places.byDay(), places.byWeekLy(), places.byAllTime(), places.byFriendsList()}) {
        const TextureEntry* entry = place == 1   ? &MainTextureUI::SCORE_1_LABEL
                                    : place == 2 ? &MainTextureUI::SCORE_2_LABEL
                                    : place == 3 ? &MainTextureUI::SCORE_3_LABEL
                                                 : nullptr;
        // A place outside 1 to 3 leaves no gap, because the position follows the count of medals
        // and not the list being read.
        if (!entry) continue;
        if (auto medal = MainTextureUI::createImgByName(*entry)) {
            medal->x(MEDAL_PITCH * count_);
            medal->y(MEDAL_Y);
            medals_->addChild(medal);
        }
        ++count_;
    }
    // Half a pitch to the left for each medal keeps the row centred: three medals start at 55 - 6
    // * 3 = 37, none at 55.
    medals_->x(ROW_CENTRE - MEDAL_PITCH / 2 * count_);
}

void ZelvoBoardButton::isEnabled(bool on) {
    TopMenuButton::isEnabled(on);
    medals_->visible(on);
}

}  // namespace zelvo
