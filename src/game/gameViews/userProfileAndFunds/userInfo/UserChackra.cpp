#include "gameViews/userProfileAndFunds/userInfo/UserChackra.h"

#include "storage/chakra/ChakraVO.h"
#include "ui/components/images/ExternalResourceImage.h"

namespace zelvo {

void UserChackra::initClass(const std::shared_ptr<ChakraVO>& chakra) {
    if (!chakra) return;
    id_ = chakra->id();
    picture_ = std::make_shared<ExternalResourceImage>();
    picture_->scaledWidth(chakraWidth);
    picture_->scaledHeight(chakraHeight);
    // The cached picture stays when the icon is freed: the friends panel's rows show it too.
    picture_->autoDispose(false);
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    picture_->addEventListener(ExternalResourceImage::LOADED, [weak] {
        if (auto self = weak.lock()) self->dispatchEventWith(LOADED);
    });
    picture_->init(chakra->mini_icon().empty() ? chakra->icon_image() : chakra->mini_icon(), true);
    addChild(picture_);
}

void UserChackra::dispose() {
    picture_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
