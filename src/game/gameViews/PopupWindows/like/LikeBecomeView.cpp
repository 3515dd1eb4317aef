/*
 * Stacks the title, the like picture and the description from top to bottom, and turns a release
 * on the picture into the view's "liked" event. The controller decides what follows.
 */
#include "gameViews/PopupWindows/like/LikeBecomeView.h"

#include "gameViews/PopupWindows/like/LikeBecomeEvent.h"
#include "gameViews/PopupWindows/like/LikeBecomeModel.h"
#include "platform/canvas/Fonts.h"
#include "platform/json/Json.h"
#include "ui/components/touch/TouchInjector.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;

void LikeBecomeView::createComponents() {
    MediumWindowView::createComponents();
    const pj::Json data = windowRecord();
    const double width = contentWidth(LikeBecomeModel::WINDOW_WIDTH);
    createTitle(data, width, 70);

    // Tracks the lower edge of the picture. A picture 100 high moves it from 120 to 220 and puts
    // the description at 230; without a picture the description moves up to 130.
    double below = PICTURE_Y;
    picture_ = MainTextureUI::createImgByName(MainTextureUI::LIKE_POST_LIKE_BECOME_ICON);
    if (picture_) {
        picture_->x((width - picture_->width()) / 2);
        picture_->y(PICTURE_Y);
        addChild(picture_);
        below += picture_->height();
        touch_ = std::make_shared<TouchInjector>(picture_);
        // The listener holds the view weakly, because the view owns `touch_` and a strong
        // reference would make a cycle.
        std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
        upListener_ = touch_->addEventListener(TouchInjector::ON_UP, [weak] {
            auto self = std::static_pointer_cast<LikeBecomeView>(weak.lock());
            if (self && !self->disposed()) self->dispatchEventWith(LikeBecomeEvent::LIKED);
        });
    }

    // As wide as the content, so that centred text lines up with the picture above.
    description_ = std::make_shared<GpuTextField>(width, 50, "",
                                                  platform::canvas::Fonts::ARIAL, 16, 0xFFFFFF);
    description_->hAlign(platform::canvas::TextAlign::Center);
    description_->autoScale(false);
    description_->touchable(false);
    description_->y(below + DESCRIPTION_GAP);
    StringUtils::fitText(description_.get(), pj::readText(data, "description"));
    addChild(description_);
}

void LikeBecomeView::dispose() {
    // The touch handler is disposed before the picture it was made for is released.
    if (touch_) touch_->dispose();
    touch_.reset();
    picture_.reset();
    description_.reset();
    LikeWindowView::dispose();
}

}  // namespace zelvo
