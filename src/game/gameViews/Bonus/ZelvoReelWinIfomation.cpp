/*
 * Builds the win panel and ends it with one answer. okClick and shareClick each send their
 * analytics event, and both leave through finish, which calls the OK callback. okCallback_ doubles
 * as the "still open" flag: once finish or dispose clears it, further clicks do nothing.
 */
#include "gameViews/Bonus/ZelvoReelWinIfomation.h"

#include "gameViews/Bonus/ReelPanelParts.h"
#include "platform/canvas/Filters.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "ui/components/buttons/BigPinkButton.h"
#include "ui/components/buttons/cButton.h"
#include "utils/Facebook/events/ZelvoWheelEvent.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ZelvoReel.h"
#include "utils/sharing/SharePost.h"
#include "utils/sharing/SharingObject.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {
// Makes a styled field at (x, y) but does not add it, so the caller can still set filters on the
// amount first.
std::shared_ptr<GpuTextField> text(double width, double height, const std::string& value, const std::string& font,
                                   const TextStyle& style, double x, double y) {
    auto field = std::make_shared<GpuTextField>(width, height, value, font);
    InterfaceVars::setTextFieldStyle(*field, style);
    field->x(x);
    field->y(y);
    return field;
}
}  // namespace

void ZelvoReelWinIfomation::initClass(int amount, std::function<void()> ok, std::function<void()> share) {
    amount_ = amount;
    okCallback_ = std::move(ok);
    shareCallback_ = std::move(share);
    reel_panel::addHeading(*this);

    addChild(text(200, 30, WON, platform::canvas::Fonts::ARIAL, InterfaceVars::REEL_FONT2, 20, 78));
    amountField_ = text(220, 100, std::to_string(amount), platform::canvas::Fonts::TITLE, InterfaceVars::REEL_FONT3, 10, 98);
    amountField_->nativeFilters({std::make_shared<platform::canvas::DropShadowFilter>(
        platform::canvas::DropShadowFilter::fromRadians(4, 0.7, AMOUNT_SHADOW, 1, 0))});
    addChild(amountField_);
    addChild(text(200, 30, POINTS, platform::canvas::Fonts::ARIAL, InterfaceVars::REEL_FONT2, 20, 188));

    // Weak, because the panel owns both buttons and a strong capture in their handlers would form
    // a cycle that keeps it alive.
    std::weak_ptr<ZelvoReelWinIfomation> weak = std::static_pointer_cast<ZelvoReelWinIfomation>(shared_from_this());
    ok_ = std::make_shared<cButton>();
    reel_panel::goldButton(*ok_, OK_LABEL, false);
    ok_->x(15);
    ok_->y(220);
    ok_->buttonClick([weak] {
        if (auto self = weak.lock()) self->okClick();
    });
    addChild(ok_);

    share_ = std::make_shared<BigPinkButton>();
    share_->label(SHARE_LABEL);
    share_->x(15);
    share_->y(305);
    share_->addEventListener(BigPinkButton::TRIGGERED, [weak] {
        if (auto self = weak.lock()) self->shareClick();
    });
    addChild(share_);
    loadComplete();
}

void ZelvoReelWinIfomation::okClick() {
    // A panel given no OK callback also stops here, so its clicks send no event.
    if (!okCallback_) return;
    ZelvoWheelEvent event;
    event.setAction(ZelvoWheelEvent::OK);
    event.exec();
    finish();
}

void ZelvoReelWinIfomation::shareClick() {
    if (!okCallback_) return;
    ZelvoWheelEvent event;
    event.setAction(ZelvoWheelEvent::SHARE);
    event.exec();
    // Shared before finish, whose callback may close the window and dispose this panel.
    shareWin();
    finish();
}

std::string ZelvoReelWinIfomation::shareObject(int amount) {
    // An amount of 14 gives the path "objects/zelvo-wheel/14", which objectUrl turns into the full
    // address.
    return SharePost::objectUrl("objects/zelvo-wheel/" + std::to_string(amount));
}

void ZelvoReelWinIfomation::shareWin() const {
    const auto reel = MainServerVars::zelvoReel();
    // Without reel data the share still goes out, with a null sharing object.
    SharePost::share(shareObject(amount_), ZelvoReel::SHARING_OBJECT_ID, "win", reel ? reel->sharing_object() : nullptr);
}

void ZelvoReelWinIfomation::finish() {
    // The callback moves to a local and both members are cleared before it runs, so a click or a
    // dispose during the call finds nothing left to call twice.
    auto ok = std::move(okCallback_);
    okCallback_ = nullptr;
    shareCallback_ = nullptr;
    if (ok) ok();
}

void ZelvoReelWinIfomation::dispose() {
    okCallback_ = nullptr;
    shareCallback_ = nullptr;
    if (ok_) ok_->buttonClick(nullptr);
    ok_.reset();
    share_.reset();
    amountField_.reset();
    GameSprite::dispose();
}

}  // namespace zelvo
