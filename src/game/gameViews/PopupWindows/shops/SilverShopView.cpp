/*
 * Builds the silver shop's window in two stages. createComponents puts up the list header, a
 * disabled buy button and a running spinner; showList later replaces the spinner with the rows
 * inside a scroll panel. Scrolling the panel tells the list which band of rows is in sight. The
 * order of addChild calls decides what lies on top, which is why the close button is added again
 * after each stage.
 */
#include "gameViews/PopupWindows/shops/SilverShopView.h"

#include <cmath>

#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "gameViews/PopupWindows/base/ScoresBack.h"
#include "gameViews/PopupWindows/shops/silver/ShopSilverList.h"
#include "gameViews/PopupWindows/shops/silver/SilverListHeader.h"
#include "platform/display/Image.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "ui/components/loading/ZelvoLoading.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

namespace {
// The window's width inside its shadow.
constexpr double WINDOW_WIDTH = 894;
}  // namespace

void SilverShopView::createComponents() {
    BigWindowView::createComponents();

    listHeader_ = std::make_shared<SilverListHeader>();
    listHeader_->initClass();
    listHeader_->x(LIST_X);
    listHeader_->y(HEADER_Y);
    addChild(listHeader_);

    buy_ = std::make_shared<BigGoldButton>();
    buy_->label(BUY_COINS);
    // Rounded down to a whole unit: a button 245 wide would go to 324 instead of 324.5, which
    // could blur it.
    buy_->x(std::floor((WINDOW_WIDTH - BigGoldButton::WIDTH) / 2));
    buy_->y(BUY_Y);
    // Stays disabled until the controller has a selected package to sell.
    buy_->isEnabled(false);
    addChild(buy_);

    spinner_ = std::make_shared<ZelvoLoading>();
    spinner_->x(WINDOW_WIDTH / 2);
    // Centred on the area the scroll panel will take up below the list header.
    spinner_->y(HEADER_Y + SilverListHeader::HEIGHT + PANEL_HEIGHT / 2);
    addChild(spinner_);
    spinner_->start();

    // The close button stays above everything else.
    if (_btnClose) addChild(_btnClose);
}

void SilverShopView::createComponent_Back() {
    back_ = std::make_shared<ScoresBack>();
    back_->createBackground();
    addChild(back_);
}

void SilverShopView::createComponent_Header() {
    headerPicture_ = MainTextureUI::createImgByName(MainTextureUI::SILVER_HEADER);
    if (!headerPicture_) return;
    headerPicture_->touchable(false);
    headerPicture_->x(std::floor((WINDOW_WIDTH - headerPicture_->width()) / 2));
    headerPicture_->y(UI_HEADER_Y);
    addChild(headerPicture_);
}

// Can be called repeatedly: both showList and dispose use it, and after the first call there is
// nothing left to remove.
void SilverShopView::removeSpinner() {
    if (!spinner_) return;
    spinner_->removeFromParent();
    spinner_->dispose();
    spinner_.reset();
}

void SilverShopView::showList(const std::shared_ptr<ShopSilverList>& list) {
    removeSpinner();
    // The spinner goes even when there is no list to show. A list already in place is kept, and a
    // second one is ignored.
    if (!list || list_) return;
    list_ = list;
    panel_ = std::make_shared<ScoreScrollPanel>();
    panel_->initClass();
    panel_->setSize(PANEL_WIDTH, PANEL_HEIGHT);
    panel_->horizontalScrollPolicy(platform::controls::ScrollPolicy::Off);
    panel_->x(LIST_X);
    panel_->y(HEADER_Y + SilverListHeader::HEIGHT + 2);
    panel_->content()->addChild(list_);
    // The list builds the rows near what the panel shows.
    std::weak_ptr<ShopSilverList> weakList = list_;
    // The panel keeps this listener, so a strong reference to the panel inside it would keep the
    // panel alive for good.
    std::weak_ptr<ScoreScrollPanel> weakPanel = panel_;
    panel_->addEventListener(platform::controls::ScrollContainer::SCROLL, [weakList, weakPanel] {
        const auto rows = weakList.lock();
        const auto panel = weakPanel.lock();
        if (!rows || !panel || rows->disposed()) return;
        const double top = panel->verticalScrollPosition();
        // Scrolled to 300 with a viewport 500 high, the list is asked for the band from 300 to
        // 800.
        rows->showBand(top, top + panel->viewPortHeight());
    });
    addChild(panel_);
    // The panel has just been added on top, so the close button is added again to lie above it.
    if (_btnClose) addChild(_btnClose);
}

void SilverShopView::dispose() {
    removeSpinner();
    if (buy_) {
        buy_->removeFromParent();
        buy_->dispose();
    }
    if (panel_) {
        panel_->removeFromParent();
        panel_->dispose();
    }
    // Disposed after the panel that held it, and the reference is dropped below, so a scroll
    // listener that still fires finds the list disposed or gone.
    if (list_) list_->dispose();
    buy_.reset();
    panel_.reset();
    list_.reset();
    back_.reset();
    headerPicture_.reset();
    listHeader_.reset();
    BigWindowView::dispose();
}

}  // namespace zelvo
