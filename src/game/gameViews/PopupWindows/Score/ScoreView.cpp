/*
 * Lays out the leaderboard: the background first, then the title, close button, tabs and pages as
 * children above it. Later children are drawn over earlier ones, so createBackground() has to run
 * before the add methods.
 */
#include "gameViews/PopupWindows/Score/ScoreView.h"

#include "gameViews/PopupWindows/Score/components/Pages/base/PageController.h"
#include "gameViews/PopupWindows/Score/components/Pages/base/PageView.h"
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabsController.h"
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabsView.h"
#include "gameViews/PopupWindows/base/BigWindowView.h"
#include "gameViews/PopupWindows/base/ScoresBack.h"
#include "platform/display/Director.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void ScoreView::createBackground() {
    back_ = std::make_shared<ScoresBack>();
    back_->createBackground();
    addChild(back_);
    title_ = MainTextureUI::createImgByName(MainTextureUI::SCORE_HEADER);
    if (title_) {
        const auto& picture = back_->backgroundImage();
        const double left = picture ? picture->x() : 0;
        // Without a background picture the title is centred over a width of 894 from 0; a title
        // 294 wide would then stand at 0 + (894 - 294) / 2 = 300.
        const double width = picture ? picture->width() : 894.0;
        title_->x(left + (width - title_->width()) / 2);
        title_->y(HEADER_Y);
        title_->touchable(false);
        addChild(title_);
    }
}

void ScoreView::addButtonClose(const std::shared_ptr<WindowCloseBigButton>& button) {
    close_ = button;
    if (!close_) return;
    close_->y(CLOSE_Y);
    addChild(close_);
    placeCloseButton();
}

void ScoreView::placeCloseButton() {
    if (!close_) return;
    auto* director = platform::display::Director::current();
    if (!director) {
        close_->x(CLOSE_MAX_X);
        return;
    }
    // The x depends on the stage width, so the controller runs this again on each resize; y is
    // fixed when the button is added.
    close_->x(BigWindowView::closeButtonX(director->stage().stageWidth(), close_->width(), CLOSE_MAX_X));
}

void ScoreView::addScoreTabsController(const std::shared_ptr<ScoreTabsController>& tabs) {
    if (!tabs || !tabs->view()) return;
    tabs->view()->x(TABS_X);
    tabs->view()->y(TABS_Y);
    addChild(tabs->view());
}

// The place set here is what ScoreModel's tabsClick() later saves and restores at each tab change.
void ScoreView::addBoard(const std::shared_ptr<PageController>& page) {
    if (!page || !page->view()) return;
    page->view()->x(BOARD_X);
    page->view()->y(BOARD_Y);
    addChild(page->view());
}

void ScoreView::addPageAchievements(const std::shared_ptr<PageController>& page) {
    if (!page || !page->view()) return;
    page->view()->x(ACHIEVEMENTS_X);
    page->view()->y(ACHIEVEMENTS_Y);
    addChild(page->view());
}

void ScoreView::dispose() {
    // These resets only drop the view's own references; the base call frees the children.
    back_.reset();
    title_.reset();
    close_.reset();
    ProtoPopupView::dispose();
}

}  // namespace zelvo
