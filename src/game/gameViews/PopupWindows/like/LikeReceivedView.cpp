/*
 * Fills the reward window on top of the medium frame: title, silver picture with its count, and
 * the button under them. The opening record is read once when the components are built, so a
 * record changed later does not alter what is shown. The view credits nothing itself; a press only
 * goes out as a COLLECT event.
 */
#include "gameViews/PopupWindows/like/LikeReceivedView.h"

#include "gameViews/PopupWindows/like/LikeReceivedEvent.h"
#include "gameViews/PopupWindows/like/LikeReceivedModel.h"
#include "platform/canvas/Fonts.h"
#include "platform/json/Json.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;

void LikeReceivedView::createComponents() {
    MediumWindowView::createComponents();
    const pj::Json data = windowRecord();
    const double width = contentWidth(LikeReceivedModel::WINDOW_WIDTH);
    createTitle(data, width, 80);

    silver_ = MainTextureUI::createImgByName(MainTextureUI::LIKE_POST_SILVER_ICON);
    count_ = std::make_shared<GpuTextField>(10, 10, std::to_string(pj::readInt(data, "count")),
                                            platform::canvas::Fonts::TITLE, 50, 0xFFFFFF);
    count_->autoScale(false);
    count_->touchable(false);
    // The 10 by 10 box grows to fit the figures, so this has to be set before the width and height
    // are read for the placing below.
    count_->autoSize(platform::canvas::TextFieldAutoSize::BothDirections);
    const double iconWidth = silver_ ? silver_->width() : 0;
    // Picture, gap and count are centred as one block: with a width of 317, a picture of 60 and a
    // count of 87, the block is 157 wide and starts at 80, and the count follows at 150.
    const double pair = iconWidth + GAP + count_->width();
    double left = (width - pair) / 2;
    if (silver_) {
        silver_->touchable(false);
        silver_->x(left);
        silver_->y(SILVER_Y + (count_->height() - silver_->height()) / 2);
        addChild(silver_);
        left += iconWidth + GAP;
    }
    count_->x(left);
    count_->y(SILVER_Y);
    addChild(count_);

    collect_ = std::make_shared<BigGoldButton>();
    collect_->label(pj::readText(data, "collect_title", "Collect"));
    collect_->validate();
    collect_->x((width - collect_->width()) / 2);
    collect_->y(BUTTON_Y);
    // The view owns the button and the button owns this handler, so a strong pointer captured here
    // would keep the view alive for good.
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    collect_->addEventListener(BaseButton::TRIGGERED, [weak] {
        auto self = std::static_pointer_cast<LikeReceivedView>(weak.lock());
        if (self && !self->disposed()) self->dispatchEventWith(LikeReceivedEvent::COLLECT);
    });
    addChild(collect_);
}

// The button's listener goes first, while the button is still held; the base class then drops the
// title and the frame.
void LikeReceivedView::dispose() {
    if (collect_) collect_->removeEventListeners(BaseButton::TRIGGERED);
    silver_.reset();
    count_.reset();
    collect_.reset();
    LikeWindowView::dispose();
}

}  // namespace zelvo
