/*
 * Keeps at most one dimming rectangle among the popup views and moves it through the child order,
 * which decides what it covers. createDarkRect() puts it at the bottom, and darkRectMoveUnder()
 * then brings it to just beneath a chosen child.
 */
#include "gameViews/PopupWindows/PopupWindowsView.h"

#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::display::DisplayObject;

const std::shared_ptr<DisplayObject>& PopupWindowsView::createDarkRect() {
    if (darkRect_) return darkRect_;
    std::shared_ptr<DisplayObject> dark = MainTextureUI::createImgByName(MainTextureUI::DARK_RECT);
    // Without the atlas picture a plain black rectangle dims the same way.
    if (!dark) dark = std::make_shared<platform::display::Quad>(DARK_WIDTH, DARK_HEIGHT, 0x000000);
    dark->width(DARK_WIDTH);
    dark->height(DARK_HEIGHT);
    dark->x(-1);
    dark->y(-1);
    dark->alpha(1);
    darkRect_ = dark;
    addChildAt(darkRect_, 0);
    return darkRect_;
}

void PopupWindowsView::removeDarkRect() {
    if (!darkRect_) return;
    // The member is emptied before the removal, while the local keeps the object alive through it.
    auto dark = std::move(darkRect_);
    darkRect_.reset();
    dark->removeFromParent(true);
}

void PopupWindowsView::darkRectMoveUp() {
    if (!darkRect_ || numChildren() <= 1) return;
    const auto& top = getChildAt(numChildren() - 1);
    if (top == darkRect_) {
        darkRectMoveUnder(getChildAt(numChildren() - 2).get());
    } else {
        darkRectMoveUnder(top.get());
    }
}

void PopupWindowsView::darkRectMoveUnder(const DisplayObject* child) {
    if (!darkRect_ || !child || child == darkRect_.get()) return;
    int target = getChildIndex(child);
    if (target < 0) return;
    const int current = getChildIndex(darkRect_);
    // Taking the dim out from below shifts the target down by one. With [dim, A, B] and B as
    // child, 2 becomes 1 and gives [A, dim, B]; from [A, B, dim] the index stays 1 with the same
    // result.
    if (current < target) --target;
    setChildIndex(darkRect_, target);
}

void PopupWindowsView::dispose() {
    darkRect_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
