/*
 * Puts the two tabs side by side, the second starting at x 108 where the first ends. Null is
 * ignored, and adding a button does not take out an earlier one.
 */
#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersView.h"

#include "gameViews/StageFriendList/FreandsOrStrangers/FreandsOrStrangersTab.h"

namespace zelvo {

void FreandsOrStrangersView::addFreand(const std::shared_ptr<FreandsOrStrangersTab>& button) {
    if (!button) return;
    button->x(0);
    addChild(button);
}

void FreandsOrStrangersView::addStranger(const std::shared_ptr<FreandsOrStrangersTab>& button) {
    if (!button) return;
    button->x(sFreandButtonWidth);
    addChild(button);
}

}  // namespace zelvo
