/*
 * Builds the scroll area shared by list pages: a fixed-size panel, scrolled only vertically, with
 * the row list inside its content. Derived views react through the virtual onPanelScroll.
 */
#include "gameViews/PopupWindows/Score/components/Pages/base/PageView.h"

#include "gameViews/PopupWindows/Score/components/List/ScorePlayerList.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "utils/WeakSelf.h"

namespace zelvo {

void PageView::createPanel() {
    panel_ = std::make_shared<ScoreScrollPanel>();
    panel_->initClass();
    panel_->setSize(PANEL_WIDTH, PANEL_HEIGHT);
    panel_->horizontalScrollPolicy(platform::controls::ScrollPolicy::Off);
    list_ = std::make_shared<ScorePlayerList>();
    panel_->content()->addChild(list_);
    // The handler is tied to the view's lifetime, since it calls a method on this.
    panel_->addEventListener(platform::controls::ScrollContainer::SCROLL, whileAlive(*this, [this] { onPanelScroll(); }));
    addChild(panel_);
}

void PageView::dispose() {
    // Both pointers are null from here on, so derived code must check them before use.
    panel_.reset();
    list_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
