/*
 * Holds the list inside a clipping sprite and the arrows beside that sprite, so scrolling moves
 * the list's y while the window and the arrows stay put. Changes to the list, an arrow or the
 * height end in `layout`, which works with whatever parts are there so far.
 */
#include "gameViews/StageFriendList/FreandScrollPanel/FreandScrollPanelView.h"

#include "gameViews/StageFriendList/FreandScrollPanel/ScrollArrowButton.h"
#include "gameViews/StageFriendList/lists/IPlayerList.h"
#include "platform/display/Rectangle.h"

namespace zelvo {

FreandScrollPanelView::FreandScrollPanelView() : clip_(std::make_shared<platform::display::Sprite>()) {
    addChild(clip_);
    layout();
}

void FreandScrollPanelView::addContent(const std::shared_ptr<IPlayerList>& list) {
    if (contentView_) contentView_->removeFromParent();
    content_ = list;
    // The same list seen as a display object. If the cast fails, the list is still kept and sized,
    // but nothing is shown.
    contentView_ = std::dynamic_pointer_cast<platform::display::DisplayObject>(list);
    if (contentView_) clip_->addChild(contentView_);
    if (content_) content_->listHeight(contentHeight_);
    layout();
}

void FreandScrollPanelView::addButtonUp(const std::shared_ptr<ScrollArrowButton>& button) {
    if (up_) up_->removeFromParent();
    up_ = button;
    if (up_) addChild(up_);
    layout();
}

void FreandScrollPanelView::addButtonDown(const std::shared_ptr<ScrollArrowButton>& button) {
    if (down_) down_->removeFromParent();
    down_ = button;
    if (down_) addChild(down_);
    layout();
}

void FreandScrollPanelView::contentHeight(int height) {
    contentHeight_ = height;
    if (content_) content_->listHeight(height);
    layout();
}

void FreandScrollPanelView::layout() {
    clip_->y(CONTENT_Y);
    clip_->clipRect(platform::display::Rectangle(0, 0, CONTENT_WIDTH, contentHeight_));
    if (up_) {
        up_->x(BUTTON_X);
        up_->y(0);
    }
    if (down_) {
        down_->x(BUTTON_X);
        // Follows the height: with 260 the arrow sits at 20 + 260 = 280.
        down_->y(CONTENT_Y + contentHeight_);
    }
}

int FreandScrollPanelView::getCountItems() const { return content_ ? content_->getCountItems() : 0; }

}  // namespace zelvo
