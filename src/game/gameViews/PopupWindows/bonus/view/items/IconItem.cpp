/*
 * Adds a remote picture at the right edge of a bonus row and passes its arrival on to the callback
 * the row was given.
 */
#include "gameViews/PopupWindows/bonus/view/items/IconItem.h"

#include "ui/components/images/ExternalImage.h"

namespace zelvo {

void IconItem::createRight() {
    if (icon_.empty()) return;
    picture_ = std::make_shared<ExternalImage>();
    picture_->touchable(false);
    picture_->scaledWidth(iconWidth_);
    picture_->scaledHeight(iconHeight_);
    // Placed by the configured size, since nothing has loaded yet: a 400 wide box and a 38 wide
    // picture give x 362.
    picture_->x(boxWidth() - iconWidth_);
    picture_->y((boxHeight() - iconHeight_) / 2);
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    // Attached before init starts the load; the weak reference makes a late arrival harmless once
    // the row is gone.
    picture_->addEventListener(ExternalImage::LOADED, [weak] {
        if (auto self = std::static_pointer_cast<IconItem>(weak.lock())) self->pictureArrived();
    });
    addChild(picture_);
    picture_->init(icon_);
}

void IconItem::dispose() {
    if (picture_) picture_->removeEventListeners();
    picture_.reset();
    SimpleItem::dispose();
}

}  // namespace zelvo
