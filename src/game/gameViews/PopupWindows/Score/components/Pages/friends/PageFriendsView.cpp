/*
 * Shows the friends list to logged-in players and a login prompt to guests. Both init() and
 * initListData() check isGuest(); for a guest they lead to showLoginPrompt(), which builds the
 * prompt once inside the row list, and incoming rows are not passed on. Pressing the button opens
 * the login wait on the main screen.
 */
#include "gameViews/PopupWindows/Score/components/Pages/friends/PageFriendsView.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "ui/components/buttons/FacebookButton.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/WeakSelf.h"

namespace zelvo {

// A missing Facebook connection counts as a guest, just like an empty access token.
bool PageFriendsView::isGuest() {
    const auto* facebook = FacebookConnect::ofApplication();
    return !facebook || facebook->access_token().empty();
}

void PageFriendsView::init(std::int32_t position, std::int32_t zelvo) {
    // The base goes first because the prompt is a child of list_, and showLoginPrompt() does
    // nothing without a list.
    PageAllTimeView::init(position, zelvo);
    if (isGuest()) showLoginPrompt();
}

void PageFriendsView::initListData(const ScorePlayerList::Records& items, std::int32_t position, std::int32_t zelvo,
                                   ScoreUserPrototipe::CallBack friendCallBack) {
    if (isGuest()) {
        showLoginPrompt();
        return;
    }
    PageAllTimeView::initListData(items, position, zelvo, std::move(friendCallBack));
}

void PageFriendsView::showLoginPrompt() {
    // Both entry points can ask for the prompt, so an existing one is kept and not built twice.
    if (prompt_ || !list_) return;
    prompt_ = std::make_shared<platform::display::Sprite>();
    auto text = std::make_shared<platform::canvas::GpuTextField>(300, 150, PROMPT, platform::canvas::Fonts::ARIAL, 34,
                                                                 0xFFFFFF);
    text->hAlign(platform::canvas::TextAlign::Center);
    text->touchable(false);
    text->x(125);
    text->y(50);
    prompt_->addChild(text);
    loginButton_ = std::make_shared<FacebookButton>();
    loginButton_->label(LOGIN);
    loginButton_->x(75);
    loginButton_->y(150);
    loginButton_->addEventListener(BaseButton::TRIGGERED, whileAlive(*this, [] {
        if (auto screen = GameMain::main()) screen->ShowLoginWait();
    }));
    prompt_->addChild(loginButton_);
    list_->addChild(prompt_);
    // The list's content has just grown outside the usual row path, so the panel is told to lay
    // itself out again.
    if (panel_) panel_->readjustLayout();
}

void PageFriendsView::dispose() {
    prompt_.reset();
    loginButton_.reset();
    PageAllTimeView::dispose();
}

}  // namespace zelvo
