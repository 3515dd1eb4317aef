/*
 * Builds a row from one score record and its place. initClass stores both and runs
 * createComponents, whose virtual steps let a derived row replace or extend single parts. Each
 * step keeps its part in a member and adds it as a child; a part that is not made stays null, so
 * the getters can return null.
 */
#include "gameViews/PopupWindows/Score/components/List/ScoreUserPrototipe.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/canvas/Fonts.h"
#include "platform/json/Json.h"
#include "storage/amulet/IAmulet.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/UserScoreInfo.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {
// The store opened at the badge's amulet, for every amulet type (the good-points one too).
void openStoreAt(const std::shared_ptr<IAmulet>& amulet) {
    // A missing amulet, screen or popup controller each makes the tap do nothing.
    if (!amulet) return;
    auto screen = GameMain::main();
    auto popups = screen ? screen->popupWindows() : nullptr;
    if (popups) popups->createPopub(PopupWindowsController::STORES, platform::json::Json{{"clickAmuletId", amulet->id()}});
}
}  // namespace

void ScoreUserPrototipe::initClass(std::shared_ptr<UserScoreInfo> user, int position) {
    mUser = std::move(user);
    mPosition = position;
    // Without a record the row stays empty, though the place is kept; the create steps read mUser
    // unchecked and rely on this return.
    if (!mUser) return;
    createComponents();
}

void ScoreUserPrototipe::createComponents() {
    createAvatar();
    createPlaceNumber();
    createName();
    line();
}

void ScoreUserPrototipe::createAvatar() {
    if (!mUser->avatar()) return;
    mAvatar = std::make_shared<UserAvatarView>();
    mAvatar->setSize(UserAvatarView::BIG_AVATAR_SIZE);
    mAvatar->facebook_id(mUser->facebook_id());
    mAvatar->clickableAmulet(true);
    mAvatar->onAmuletTouchHandler(&openStoreAt);
    mAvatar->initClass(*mUser->avatar(), mUser->newAmulet());
    mAvatar->x(AVATAR_X);
    mAvatar->y(AVATAR_Y);
    addChild(mAvatar);
}

void ScoreUserPrototipe::createPlaceNumber() {
    // Places 1, 2 and 3 choose a medal; 4 and up, and also 0 or less, get the number field.
    const TextureEntry* medal = mPosition == 1   ? &MainTextureUI::SCORE_1_PLACE
                                : mPosition == 2 ? &MainTextureUI::SCORE_2_PLACE
                                : mPosition == 3 ? &MainTextureUI::SCORE_3_PLACE
                                                 : nullptr;
    if (medal) {
        mMedal = MainTextureUI::createImgByName(*medal);
        if (mMedal) {
            mMedal->x(PLACE_X + 2);
            // Centres the medal vertically: one 40 px high sits at (80 - 40) / 2 = 20.
            mMedal->y((HEIGHT - mMedal->height()) / 2);
            mMedal->touchable(false);
            addChild(mMedal);
        }
        // Returns even when the image could not be made, so a medal place gets no number field.
        return;
    }
    mNumberText = std::make_shared<GpuTextField>(55, 30, "", platform::canvas::Fonts::ARIAL);
    InterfaceVars::setTextFieldStyle(*mNumberText, InterfaceVars::SCORE_NUMBERS);
    mNumberText->bold(true);
    mNumberText->touchable(false);
    mNumberText->x(PLACE_X);
    mNumberText->y(25);
    addChild(mNumberText);
    // Fills the field, which was created empty: place 4 reads "4", place 0 stays blank.
    numberPosition(mPosition);
}

// The stored place changes in either case, but a medal row has no mNumberText, and its picture is
// chosen only when the row is built.
void ScoreUserPrototipe::numberPosition(int position) {
    mPosition = position;
    if (mNumberText) mNumberText->text(position > 0 ? std::to_string(position) : std::string());
}

void ScoreUserPrototipe::createName() {
    mNameText = std::make_shared<GpuTextField>(NAME_WIDTH, 24, "", platform::canvas::Fonts::ARIAL);
    InterfaceVars::setTextFieldStyle(*mNameText, InterfaceVars::SCORE_NAME);
    mNameText->touchable(false);
    // The name field spans 135 to 335, which leaves the right part of the row to derived rows.
    mNameText->x(NAME_X);
    mNameText->y(NAME_Y);
    StringUtils::fitText(mNameText.get(), mUser->name());
    addChild(mNameText);
}

void ScoreUserPrototipe::line() {
    mLine = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE);
    if (!mLine) return;
    mLine->width(ROW_WIDTH);
    mLine->y(HEIGHT - mLine->height());
    mLine->touchable(false);
    addChild(mLine);
}

void ScoreUserPrototipe::dispose() {
    // Late users of callBack() then get an empty function; mUser, mPosition and mId keep their
    // values.
    mCallBack = nullptr;
    mAvatar.reset();
    mNumberText.reset();
    mNameText.reset();
    mLine.reset();
    mMedal.reset();
    Sprite::dispose();
}

}  // namespace zelvo
