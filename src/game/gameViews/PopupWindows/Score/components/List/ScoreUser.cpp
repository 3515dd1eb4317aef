/*
 * Extends the base row with a chakra strip and a points text, both read from mUser, which must be
 * set before createComponents runs. The points live in _zelvoPoints and reach the text through the
 * setter.
 */
#include "gameViews/PopupWindows/Score/components/List/ScoreUser.h"

#include <cmath>

#include "gameViews/PopupWindows/Score/components/List/Chakras.h"
#include "platform/canvas/Fonts.h"
#include "platform/json/Numbers.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/UserScoreInfo.h"

namespace zelvo {

void ScoreUser::createComponents() {
    ScoreUserPrototipe::createComponents();
    createChakras();
    createAmulet();
    createZelvoPoints();
}

void ScoreUser::createChakras() {
    mChakras = std::make_shared<scorelist::Chakras>();
    mChakras->initClass(mUser->chakras());
    mChakras->x(NAME_X);
    mChakras->y(CHAKRAS_Y);
    addChild(mChakras);
}

void ScoreUser::createZelvoPoints() {
    // Zero stands for "not set yet": points given before the row was built are kept, otherwise the
    // record's are used. A record with 3000000000 points shows 2147483647.
    if (_zelvoPoints == 0) {
        // An int field: larger points read as its largest value, never wrapped.
        _zelvoPoints = platform::json::clampInt32(mUser->zelvo());
    }
    mZelvoText = std::make_shared<platform::canvas::GpuTextField>(POINTS_WIDTH, 30, "", platform::canvas::Fonts::ARIAL);
    InterfaceVars::setTextFieldStyle(*mZelvoText, InterfaceVars::SCORE_ZELVO);
    mZelvoText->hAlign(platform::canvas::TextAlign::Right);
    // Drawn on its own: the points change while the row stays.
    mZelvoText->batchable(false);
    mZelvoText->touchable(false);
    mZelvoText->x(POINTS_X);
    mZelvoText->y(22);
    addChild(mZelvoText);
    // The field was made empty; going through the setter fills it.
    zelvoPoints(_zelvoPoints);
}

void ScoreUser::zelvoPoints(int value) {
    _zelvoPoints = value;
    // Before the text exists the value is only stored, and createZelvoPoints shows it later.
    if (mZelvoText) mZelvoText->text(std::to_string(value));
}

void ScoreUser::dispose() {
    mZelvoText.reset();
    mChakras.reset();
    ScoreUserPrototipe::dispose();
}

}  // namespace zelvo
