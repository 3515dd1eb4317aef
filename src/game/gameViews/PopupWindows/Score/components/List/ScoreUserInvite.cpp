/*
 * Adds an invite button to the base row and turns a tap into a friend invitation. The base's
 * initClass reaches createComponents, the tap calls invite, and the end of the dialog hands the
 * friend's id to the row's callback. Both steps are bound to the row's lifetime, because the
 * dialog can outlast the row.
 */
#include "gameViews/PopupWindows/Score/components/List/ScoreUserInvite.h"

#include "Zelvo.h"
#include "platform/display/Rectangle.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/Facebook/events/ScoresEvents.h"
#include "utils/WeakSelf.h"
#include "utils/globals/InterfaceColors.h"
#include "utils/globals/ShowLoadPath.h"
#include "utils/globals/UserScoreInfo.h"

namespace zelvo {

void ScoreUserInvite::createComponents() {
    ScoreUserPrototipe::createComponents();
    mButton = std::make_shared<AnimatedButton>();
    mButton->atlas("small_320");
    mButton->scaleRectangle(platform::display::Rectangle(10, 10, 10, 10));
    mButton->currentWidth(BUTTON_WIDTH);
    mButton->currentHeight(BUTTON_HEIGHT);
    mButton->initClass(ShowLoadPath::scaledButton());
    mButton->text(INVITE);
    mButton->fontSize(11);
    mButton->fontBold(true);
    mButton->fontWidth(BUTTON_WIDTH);
    mButton->fontHalign("center");
    mButton->fontY(6);
    mButton->fontColor(InterfaceColors::ScoreInviteButton());
    mButton->fontFilters(InterfaceColors::ScoreInviteButtonFilters());
    // The right edge falls at 380 + 90 = 470, inside the 484 px row, and the bottom at 42 + 28 =
    // 70, inside its 80 px.
    mButton->x(BUTTON_X);
    mButton->y(BUTTON_Y);
    mButton->buttonClick(whileAlive(*this, [this] { invite(); }));
    addChild(mButton);
}

void ScoreUserInvite::invite() {
    ScoresEvents event;
    event.setAction(ScoresEvents::INVITE_FRIEND);
    // Runs before the FacebookConnect check, so the event goes out even when no dialog can open.
    event.exec();
    const std::string friendId = mUser ? mUser->facebookId().value_or("") : std::string();
    auto* facebook = FacebookConnect::ofApplication();
    if (!facebook) return;
    const auto weak = weakSelf(*this);
    facebook->inviteFriend(friendId, [weak, friendId] {
        auto row = weak.lock();
        if (!row || row->disposed()) return;
        // Calls a copy of the callback, since the callback may dispose this row and dispose clears
        // mCallBack.
        if (auto call = row->callBack()) call(friendId);
    });
}

void ScoreUserInvite::dispose() {
    mButton.reset();
    ScoreUserPrototipe::dispose();
}

}  // namespace zelvo
