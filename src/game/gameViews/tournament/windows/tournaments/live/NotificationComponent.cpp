/*
 * Builds a notice whose panel follows the height of its text, and fades it out on request. The
 * text is fitted first because the panel and the icon both take their measures from it; the
 * children are then added from back to front. A tap on the button runs `onClose`, which hands a
 * tween to the current director's juggler, and the end of that tween dispatches `REMOVED`. The
 * component does not leave its parent by itself, so whoever listens for `REMOVED` has to take it
 * away.
 */
#include "gameViews/tournament/windows/tournaments/live/NotificationComponent.h"

#include "gameViews/sales/windows/ui/buttons/SalesCloseButton.h"
#include "platform/canvas/Fonts.h"
#include "platform/display/Director.h"
#include "platform/display/FragmentFilter.h"
#include "platform/display/Tween.h"
#include "ui/components/draw/RectangleDrawer.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;

namespace {
constexpr std::uint32_t DARK_BROWN = 0x4A2410;
}  // namespace

void NotificationComponent::init(const std::string& text) {
    // Set once the field is formatted, cut to its lines.
    text_ = std::make_shared<GpuTextField>(TEXT_WIDTH, 10, "", platform::canvas::Fonts::ARIAL, 15, 0xFFFFFF);
    text_->isHtmlText(true);
    text_->hAlign(TextAlign::Left);
    text_->vAlign(platform::canvas::VerticalAlign::Top);
    text_->autoSize(platform::canvas::TextFieldAutoSize::Vertical);
    StringUtils::fitText(text_.get(), text, MAX_TEXT_HEIGHT);
    text_->touchable(false);
    text_->x(TEXT_X);
    text_->y(TEXT_Y);
    // Read after the fitting, when the field has its final height. A fitted text 60 px high gives
    // 95; an empty one counts as 0 whatever the field measures, giving 35.
    panelHeight_ = (text.empty() ? 0 : text_->height()) + EXTRA_HEIGHT;

    panel_ = std::make_shared<RectangleDrawer>();
    panel_->round(3);
    panel_->lineThickness(1);
    panel_->lineColor(DARK_BROWN);
    // The cast drops the fraction: a height of 95.6 is drawn 95 high, while `panelHeight()` still
    // reports 95.6.
    panel_->init(0x000000, WIDTH, static_cast<int>(panelHeight_), 0.6, 1);
    panel_->filter(std::make_shared<platform::display::DropShadowFilter>(3, 1.5708, 0x000000, 0.5, 4));
    panel_->touchable(false);
    panel_->flatten();
    addChild(panel_);

    icon_ = MainTextureUI::createImgByName(MainTextureUI::ICON_TOURNAMENTS_INFO);
    if (icon_) {
        icon_->x(12);
        icon_->y((panelHeight_ - icon_->height()) / 2);
        icon_->touchable(false);
        addChild(icon_);
    }
    addChild(text_);

    close_ = std::make_shared<SalesCloseButton>();
    close_->x(WIDTH - close_->width() - 5);
    close_->y(5);
    // The button belongs to this component, so its listener holds it weakly; a shared pointer here
    // would keep both alive in a circle.
    std::weak_ptr<NotificationComponent> weak = weakSelf(*this);
    closeListener_ = close_->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->onClose();
    });
    addChild(close_);
}

void NotificationComponent::onClose() {
    // `closing_` is never set back, so a second call cannot start another fade or dispatch
    // `REMOVED` twice.
    if (closing_) return;
    closing_ = true;
    if (close_) close_->isEnabled(false);
    std::weak_ptr<NotificationComponent> weak = weakSelf(*this);
    auto done = [weak] {
        if (const auto self = weak.lock(); self && !self->disposed()) self->dispatchEventWith(REMOVED);
    };
    // With no director there is no juggler to run a fade, so the notice vanishes and `REMOVED` is
    // dispatched before `onClose` returns.
    auto* director = platform::display::Director::current();
    if (!director) {
        alpha(0);
        done();
        return;
    }
    auto fade = std::make_shared<platform::display::Tween>(sharedSelf(*this), FADE_FRAMES);
    fade->inFrames(true).fadeTo(0);
    fade->onComplete(done);
    director->juggler().add(fade);
}

void NotificationComponent::dispose() {
    if (close_ && closeListener_) close_->removeEventListener(closeListener_);
    closeListener_ = 0;
    // Ends a fade still under way, so the juggler does not go on changing a disposed notice.
    if (auto* director = platform::display::Director::current()) director->juggler().removeTweens(this);
    icon_.reset();
    text_.reset();
    close_.reset();
    panel_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
