/*
 * Lays the controls out from left to right, each placed from the right edge of the one before, and
 * turns button triggers into the view's own touch events. init() subscribes to the model and
 * builds the row from the current isPageFan(); updateLike() later switches an unliked row to the
 * liked state in place. The model is held weakly, so each use locks it first.
 */
#include "gameViews/like/LikeProgressView.h"

#include "gameViews/like/ILikeProgressModelDispatcher.h"
#include "gameViews/like/LikeButton.h"
#include "gameViews/like/LikeProgressEvent.h"
#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {
// The label passes touches by and sizes itself to its text; centreUnder() relies on that size, and
// 10 by 10 is only the starting box.
std::shared_ptr<GpuTextField> buttonLabel(const char* text, std::uint32_t color) {
    auto label = std::make_shared<GpuTextField>(10, 10, text, platform::canvas::Fonts::ARIAL, 13, color);
    label->autoScale(false);
    label->touchable(false);
    label->autoSize(platform::canvas::TextFieldAutoSize::BothDirections);
    return label;
}

// A missing object counts as ending at 0; one at x 40 with width 30 ends at 70.
double rightOf(const std::shared_ptr<platform::display::DisplayObject>& object) {
    return object ? object->x() + object->width() : 0;
}
}  // namespace

void LikeProgressView::init(const std::shared_ptr<ILikeProgressModelDispatcher>& dispatcher) {
    if (built() || disposed() || !dispatcher) return;
    dispatcher_ = dispatcher;
    // The dispatcher keeps the listener, so a shared pointer in it would keep this view alive too.
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    updateListener_ = dispatcher->addEventListener(LikeProgressEvent::UPDATE_LIKE, [weak] {
        auto self = std::static_pointer_cast<LikeProgressView>(weak.lock());
        if (self && !self->disposed()) self->updateLike();
    });
    createComponents();
}

void LikeProgressView::centreUnder(const std::shared_ptr<GpuTextField>& label,
                                   const std::shared_ptr<platform::display::DisplayObject>& button) {
    // Half the width difference: a button at x 100, 60 wide, puts a 40 wide label at 110 and an 80
    // wide one at 90, overhanging evenly.
    label->x(button->x() + (button->width() - label->width()) / 2);
    label->y(button->y() + button->height());
}

void LikeProgressView::createComponents() {
    const auto dispatcher = dispatcher_.lock();
    // A dispatcher that is already gone counts as not liked.
    const bool liked = dispatcher && dispatcher->isPageFan();
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();

    likeButton_ = std::make_shared<LikeButton>();
    likeButton_->addEventListener(BaseButton::TRIGGERED, [weak] {
        auto self = std::static_pointer_cast<LikeProgressView>(weak.lock());
        if (self && !self->disposed()) self->dispatchEventWith(LikeProgressEvent::TOUCH_LIKE);
    });
    addChild(likeButton_);
    // The label and the next control are placed from the button's size, so it is validated before
    // being measured.
    likeButton_->validate();
    likeLabel_ = buttonLabel(liked ? LIKED_TEXT : LIKE_TEXT, liked ? LIKED_COLOR : LIKE_COLOR);
    centreUnder(likeLabel_, likeButton_);
    addChild(likeLabel_);
    if (liked) likeButton_->isEnabled(false);

    plus_ = MainTextureUI::createImgByName(MainTextureUI::LIKE_POST_PLUS);
    // Running left edge of the next control. If Like ends at 50, this is 54; a plus 10 wide then
    // ends at 64 and moves it to 68. Without the plus picture it stays 54, so no hole is left.
    double next = rightOf(likeButton_) + GAP;
    if (plus_) {
        plus_->touchable(false);
        plus_->x(next);
        plus_->y((likeButton_->height() - plus_->height()) / 2);
        addChild(plus_);
        next = rightOf(plus_) + GAP;
    }

    shareButton_ = std::make_shared<ShareButton>();
    shareButton_->x(next);
    shareButton_->addEventListener(BaseButton::TRIGGERED, [weak] {
        auto self = std::static_pointer_cast<LikeProgressView>(weak.lock());
        if (self && !self->disposed()) self->dispatchEventWith(LikeProgressEvent::TOUCH_SHARE);
    });
    addChild(shareButton_);
    shareButton_->validate();
    shareLabel_ = buttonLabel(SHARE_TEXT, LIKE_COLOR);
    centreUnder(shareLabel_, shareButton_);
    addChild(shareLabel_);
    // Sharing waits for the like; updateLike() is what turns the button on again.
    if (!liked) {
        shareButton_->isEnabled(false);
        shareButton_->touchable(false);
    }

    next = rightOf(shareButton_) + GAP;
    equals_ = MainTextureUI::createImgByName(MainTextureUI::LIKE_POST_EQ);
    if (equals_) {
        equals_->touchable(false);
        equals_->x(next);
        equals_->y((shareButton_->height() - equals_->height()) / 2);
        addChild(equals_);
        next = rightOf(equals_) + GAP;
    }
    silver_ = MainTextureUI::createImgByName(MainTextureUI::LIKE_POST_SILVER_ICON);
    if (silver_) {
        silver_->touchable(false);
        silver_->x(next);
        silver_->y((shareButton_->height() - silver_->height()) / 2);
        addChild(silver_);
    }
}

void LikeProgressView::updateLike() {
    const auto dispatcher = dispatcher_.lock();
    // The event is sent for false as well, and that leaves the row unchanged: a liked strip never
    // goes back.
    if (!dispatcher || !dispatcher->isPageFan() || !built()) return;
    likeButton_->isEnabled(false);
    likeButton_->touchable(false);
    likeLabel_->text(LIKED_TEXT);
    likeLabel_->color(LIKED_COLOR);
    // "Liked" is wider than "Like", so the old x would leave it off centre.
    centreUnder(likeLabel_, likeButton_);
    shareButton_->isEnabled(true);
    shareButton_->touchable(true);
}

void LikeProgressView::dispose() {
    if (disposed()) return;
    // The model may be gone before the view, and its listeners with it.
    if (const auto dispatcher = dispatcher_.lock(); dispatcher && updateListener_)
        dispatcher->removeEventListener(updateListener_);
    updateListener_ = 0;
    if (likeButton_) likeButton_->removeEventListeners(BaseButton::TRIGGERED);
    if (shareButton_) shareButton_->removeEventListeners(BaseButton::TRIGGERED);
    // Dropping the Like button also makes built() false.
    likeButton_.reset();
    shareButton_.reset();
    likeLabel_.reset();
    shareLabel_.reset();
    plus_.reset();
    equals_.reset();
    silver_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
