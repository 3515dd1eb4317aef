/*
 * Builds the sale window's view from back to front: a clipped background that turns, the content
 * picture, the close button and the buy button. initClass copies the window data first, since the
 * create methods read pictures and the button title from it. Taps leave the view as CLOSE and BUY
 * events, and the background moves on by one step per entered frame until dispose.
 */
#include "gameViews/sales/windows/AnimatedWindowView.h"

#include <cmath>
#include <numbers>

#include "gameViews/sales/vo/BaseSale.h"
#include "gameViews/sales/windows/ui/buttons/SaleGoldButton.h"
#include "gameViews/sales/windows/ui/buttons/SalesCloseButton.h"
#include "platform/display/Texture.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

namespace pd = platform::display;

namespace {
// A new image of its own over a copy of the bitmap's pixels (freed with the image).
std::shared_ptr<pd::Image> imageOf(const std::shared_ptr<const platform::media::Bitmap>& bitmap) {
    if (!bitmap || bitmap->empty()) return nullptr;
    return std::make_shared<pd::Image>(pd::Texture::fromPixels(bitmap->width, bitmap->height, bitmap->pixels));
}

std::shared_ptr<pd::Image> pictureOf(const std::shared_ptr<const platform::media::Bitmap>& bitmap,
                                     const std::optional<TextureEntry>& entry) {
    // A loaded bitmap wins over the texture entry. With neither, the result is null and the caller
    // leaves the picture out.
    if (auto image = imageOf(bitmap)) return image;
    if (entry) return MainTextureUI::createImgByName(*entry);
    return nullptr;
}

constexpr double kCloseMargin = 8;
constexpr double kBuyBottomMargin = 22;
}  // namespace

void AnimatedWindowView::initClass(const std::any& data, const std::shared_ptr<ProtoPopupModel>& model) {
    // The pointer form of any_cast gives null for another type instead of throwing, so data_ then
    // keeps its defaults.
    if (const auto* given = std::any_cast<SaleWindowData>(&data)) data_ = *given;
    model_ = model;
    createComponents();
}

void AnimatedWindowView::createComponents() {
    createBackground();
    createContent();
    createCloseButton();
    createBuyButton();
}

void AnimatedWindowView::createBackground() {
    // The window's rectangle clips the turning picture.
    backgroundContainer_ = addChild(std::make_shared<pd::Sprite>());
    backgroundContainer_->clipRect(pd::Rectangle(0, 0, WIDTH, HEIGHT));
    backgroundContainer_->touchable(false);
    backgroundImage_ = pictureOf(data_.background_image, data_.background);
    if (!backgroundImage_) return;
    // Turned about its own centre, which stands on the window's centre.
    backgroundImage_->pivotX(backgroundImage_->width() / 2);
    backgroundImage_->pivotY(backgroundImage_->height() / 2);
    backgroundImage_->x(WIDTH / 2.0);
    backgroundImage_->y(HEIGHT / 2.0);
    backgroundContainer_->addChild(backgroundImage_);
    // The view stores this listener itself, so a strong pointer to the view in it would be a cycle
    // that keeps the view alive.
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    frameListener_ = addEventListener(pd::DisplayObject::ENTER_FRAME, [weak] {
        if (auto self = std::static_pointer_cast<AnimatedWindowView>(weak.lock())) self->turn();
    });
}

void AnimatedWindowView::turn() {
    if (!backgroundImage_) return;
    // Counted in whole frames, so that 600 frames make exactly one turn, free of drift.
    turnedFrames_ = (turnedFrames_ + 1) % FRAMES_PER_TURN;
    // Worked out from the frame count, not added to the last angle. At 600 frames a turn one step
    // is 0.6 degrees, so frame 150 stands at 90 degrees, given as pi/2 radians.
    backgroundImage_->rotation(turnedFrames_ * ROTATION_ANGLE * std::numbers::pi / 180.0);
}

void AnimatedWindowView::createContent() {
    contentImage_ = pictureOf(data_.content_image, data_.content);
    if (!contentImage_) return;
    contentImage_->touchable(false);
    addChild(contentImage_);
}

void AnimatedWindowView::createCloseButton() {
    closeButton_ = addChild(std::make_shared<SalesCloseButton>());
    // Validated before its width is read, as the position from the right edge depends on it.
    closeButton_->validate();
    closeButton_->x(WIDTH - closeButton_->width() - kCloseMargin);
    closeButton_->y(kCloseMargin);
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    closeButton_->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (auto self = weak.lock()) self->dispatchEventWith(CLOSE);
    });
}

void AnimatedWindowView::createBuyButton() {
    btnAccept_ = addChild(std::make_shared<SaleGoldButton>());
    // A missing title falls back to the default; a title that is set but empty is kept as it is.
    btnAccept_->label(data_.buy_button_title.value_or(BaseSale::BUY_BUTTON_TITLE));
    btnAccept_->validate();
    btnAccept_->x(std::round((WIDTH - btnAccept_->width()) / 2));
    btnAccept_->y(HEIGHT - btnAccept_->height() - kBuyBottomMargin);
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    btnAccept_->addEventListener(BaseButton::TRIGGERED, [weak] {
        auto self = std::static_pointer_cast<AnimatedWindowView>(weak.lock());
        if (!self || !self->btnAccept_ || !self->btnAccept_->isEnabled()) return;
        // Disabled before BUY goes out, so a second tap stops at the check above until
        // isEnableBuyAction(true) allows buying again.
        self->isEnableBuyAction(false);
        self->dispatchEventWith(BUY);
    });
}

void AnimatedWindowView::isEnableBuyAction(bool enabled) {
    // The button is empty before it is created and after dispose(), and a call at such a time
    // changes nothing.
    if (btnAccept_) btnAccept_->isEnabled(enabled);
}

void AnimatedWindowView::dispose() {
    // Removed before the pictures are let go, so no later frame calls turn(). On a second call the
    // id is already 0.
    if (frameListener_) removeEventListener(pd::DisplayObject::ENTER_FRAME, frameListener_);
    frameListener_ = 0;
    backgroundImage_.reset();
    contentImage_.reset();
    closeButton_.reset();
    btnAccept_.reset();
    backgroundContainer_.reset();
    model_.reset();
    ProtoPopupView::dispose();
}

}  // namespace zelvo
