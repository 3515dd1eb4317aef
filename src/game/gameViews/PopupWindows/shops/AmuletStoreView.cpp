/*
 * Assembles the amulet store's window and positions its parts for the current project width.
 * build() creates the parts in stacking order, lays them out once and then slips the spinner in
 * beneath the bubble host. layout() can run again whenever the width changes, and it ends with the
 * close button, whose place also depends on the visible stage. The strip's controller is held
 * weakly, so the view places the strip only while its owner keeps it alive.
 */
#include "gameViews/PopupWindows/shops/AmuletStoreView.h"

#include <algorithm>

#include "gameViews/PopupWindows/shops/AmuletBack.h"
#include "gameViews/PopupWindows/shops/PopupSprite.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmulets.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmuletsView.h"
#include "platform/display/Director.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "ui/components/buttons/SmallPinkButton.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "ui/components/loading/ZelvoLoading.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

// Half the difference between the design width and the project width: a width of 760 gives 170,
// and one above 1100 gives a negative offset.
double AmuletStoreView::offset() const { return (AMULET_WINDOW_WIDTH - InterfaceVars::progectWidth()) / 2; }

void AmuletStoreView::build(const std::shared_ptr<ScrollForAmulets>& scroller) {
    scroller_ = scroller;
    back_ = std::make_shared<AmuletBack>();
    back_->initClass();
    addChild(back_);

    close_ = std::make_shared<WindowCloseBigButton>();
    addChild(close_);

    getSilver_ = std::make_shared<SmallPinkButton>();
    getSilver_->setSize(SmallPinkButton::WIDTH, SmallPinkButton::HEIGHT);
    getSilver_->label(GET_SILVER);
    addChild(getSilver_);

    // The covers lie under the strip's view, whose arrows stand over them.
    coverLeft_ = MainTextureUI::createImgByName(MainTextureUI::AMULET_COVERT_LEFT);
    coverRight_ = MainTextureUI::createImgByName(MainTextureUI::AMULET_COVERT_RIGHT);
    for (const auto& cover : {coverLeft_, coverRight_}) {
        // A picture that could not be made is skipped here, and layout() tests for it again.
        if (!cover) continue;
        cover->touchable(false);
        addChild(cover);
    }
    if (scroller && scroller->view()) addChild(scroller->view());

    popupSprite_ = std::make_shared<PopupSprite>();
    addChild(popupSprite_);

    layout();
    spinner_ = std::make_shared<ZelvoLoading>();
    spinner_->x(SPINNER_X);
    spinner_->y(SPINNER_Y);
    // Taking the bubble host's own index pushes the host up by one, so the spinner covers the
    // strip but stays under the bubble.
    addChildAt(spinner_, getChildIndex(popupSprite_.get()));
    spinner_->start();
}

void AmuletStoreView::layout() {
    const double width = InterfaceVars::progectWidth();
    const double d = offset();
    if (back_) back_->x(0);
    if (getSilver_) {
        getSilver_->x(d + width - SmallPinkButton::WIDTH - 30);
        getSilver_->y(sButtonGetMoreSilverY);
    }
    if (auto scroller = scroller_.lock(); scroller && scroller->view()) {
        scroller->currentWidth(width);
        scroller->view()->x(d);
        scroller->view()->y(STRIP_Y);
    }
    if (coverLeft_) {
        coverLeft_->x(d + COVER_INSET);
        coverLeft_->y(STRIP_Y);
    }
    if (coverRight_) {
        // The right cover is placed by its own width: with a width of 760, an offset of 170 and a
        // cover 60 wide, x is 170 + 760 - 20 - 60 = 850.
        coverRight_->x(d + width - COVER_INSET - coverRight_->width());
        coverRight_->y(STRIP_Y);
    }
    if (close_) close_->y(sButtonCloseY);
    placeCloseButton();
}

void AmuletStoreView::placeCloseButton() {
    if (!close_) return;
    double right = offset() + InterfaceVars::progectWidth();
    // The visible stage's right edge, in this view's frame, once the view is on the stage.
    if (stage()) {
        if (auto* director = platform::display::Director::current())
            right = std::min(right, globalToLocal({director->stage().stageWidth(), 0}).x);
    }
    close_->x(right - close_->width() - 10);
}

void AmuletStoreView::removeSpinner() {
    // Does nothing without a spinner, so it can be called when loading ends and again from
    // dispose().
    if (!spinner_) return;
    spinner_->removeFromParent();
    spinner_->dispose();
    spinner_.reset();
}

void AmuletStoreView::dispose() {
    removeSpinner();
    back_.reset();
    close_.reset();
    getSilver_.reset();
    coverLeft_.reset();
    coverRight_.reset();
    popupSprite_.reset();
    scroller_.reset();
    ProtoPopupView::dispose();
}

}  // namespace zelvo
