/*
 * Adds the panel's parts as children, giving the balance lines their fixed heights; a null part is
 * ignored.
 */
#include "gameViews/userProfileAndFunds/UserProfileView.h"

#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"

namespace zelvo {

void UserProfileView::addUserInfo(const std::shared_ptr<platform::display::DisplayObject>& view) {
    if (!view) return;
    addChild(view);
}

void UserProfileView::addZelvoInfo(const std::shared_ptr<ZelvoInfoView>& view) {
    if (!view) return;
    view->y(ZELVO_Y);
    addChild(view);
    // Stored weakly, so this member does not keep the line alive.
    zelvoInfo_ = view;
}

void UserProfileView::addSilverInfo(const std::shared_ptr<platform::display::DisplayObject>& view) {
    if (!view) return;
    view->y(SILVER_Y);
    addChild(view);
    silverInfo_ = view;
}

void UserProfileView::dispose() {
    // Only the silver handle owns its view, so only it needs releasing here.
    silverInfo_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
