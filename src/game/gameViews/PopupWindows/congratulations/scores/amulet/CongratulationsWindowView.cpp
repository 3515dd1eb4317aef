/*
 * Builds the award window and keeps its countdown running. Parts are stacked by the bottom of the
 * text above them, while the two buttons have fixed positions. A repeating timer calls tick, which
 * rewrites the countdown until the amulet expires and then stops the timer. The view only
 * dispatches events for its buttons and leaves closing and sharing to listeners.
 */
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowView.h"

#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowModel.h"
#include "platform/canvas/Fonts.h"
#include "storage/amulet/IAmulet.h"
#include "ui/components/amulet/Amulet.h"
#include "ui/components/buttons/SmallPinkButton.h"
#include "ui/components/buttons/cButton.h"
#include "utils/EmbdedGraphick/TextursForButtons.h"
#include "utils/globals/InterfaceColors.h"
#include "utils/string/StringUtils.h"
#include "utils/helpers/TimeHelper.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {
constexpr double NAME_MARGIN = 20;
// Gives the bottom of the drawn text rather than of the field: y 60 with text bounds starting at 2
// and 48 high gives 110, even in an 80 pixel box.
double textBottom(const GpuTextField& field) {
    const auto bounds = field.textBounds();
    return field.y() + bounds.y + bounds.height;
}
}  // namespace

// Covers a view destroyed without dispose; after dispose the timer is already gone and this does
// nothing.
CongratulationsWindowView::~CongratulationsWindowView() { stopTimer(); }

// Uses the field's present width, so it has to be called again whenever the text changes.
void CongratulationsWindowView::centre(GpuTextField& field) const { field.x(backgroundWidth() / 2 - field.width() / 2); }

void CongratulationsWindowView::createComponents() {
    MediumWindowView::createComponents();
    headerText(HEADER);
    // Null when the window data has another type; the window then opens with an empty description
    // and no amulet, and the countdown shows as expired.
    const auto* data = std::any_cast<CongratulationsWindowModel::ViewData>(&_windowData);
    amuletRecord_ = data ? data->amulet : nullptr;
    const double width = backgroundWidth();

    description_ = std::make_shared<GpuTextField>(260, 80, "", platform::canvas::Fonts::ARIAL, 14, 0xFFFFFF);
    description_->hAlign(platform::canvas::TextAlign::Center);
    description_->vAlign(platform::canvas::VerticalAlign::Top);
    description_->autoScale(false);
    description_->touchable(false);
    StringUtils::fitText(description_.get(), data ? data->description : "");
    description_->x(width / 2 - 130);
    // Without a header field the description starts from the header's usual position instead.
    description_->y(_header ? textBottom(*_header) + 10 : UI_HEADER_Y + 10);
    addChild(description_);

    amulet_ = std::make_shared<Amulet>();
    amulet_->size(Amulet::SIZE_BIG);
    amulet_->touchable(false);
    amulet_->x(width / 2);
    // The 39 used here appears again in the name's y below the amulet, so a change of amulet size
    // has to touch both.
    amulet_->y(textBottom(*description_) + 10 + 39);
    amulet_->init(amuletRecord_);
    addChild(amulet_);

    name_ = std::make_shared<GpuTextField>(100, 24, amuletRecord_ ? amuletRecord_->name() : "", platform::canvas::Fonts::TITLE, 16,
                                           0xFFCA6B);
    name_->autoScale(false);
    name_->autoSize(platform::canvas::TextFieldAutoSize::Horizontal);
    // Fitted to its text, but never wider than the window less its margins.
    StringUtils::cutTextField(name_.get(), width - 2 * NAME_MARGIN);
    // The width has to match the shortened text before centre reads it.
    name_->autoSize(platform::canvas::TextFieldAutoSize::Horizontal);
    name_->height(24);
    name_->touchable(false);
    name_->y(amulet_->y() + 39 + 5);
    centre(*name_);
    addChild(name_);

    countdown_ = std::make_shared<GpuTextField>(100, 24, "", platform::canvas::Fonts::ARIAL, 17, 0xFF0000);
    countdown_->autoScale(false);
    countdown_->autoSize(platform::canvas::TextFieldAutoSize::Horizontal);
    countdown_->touchable(false);
    // Needs the name's final text and position, so it follows them.
    countdown_->y(textBottom(*name_) + 10);
    addChild(countdown_);
    // Fills the text at once instead of after the first timer step, and the timer check at the end
    // relies on it.
    tick();

    share_ = std::make_shared<SmallPinkButton>();
    share_->label("Share");
    share_->width(SmallPinkButton::WIDTH);
    share_->height(SmallPinkButton::HEIGHT);
    share_->x(55);
    share_->y(275);
    share_->addEventListener(SmallPinkButton::TRIGGERED, [this] { dispatchEventWith(SHARE); });
    addChild(share_);

    ok_ = std::make_shared<cButton>();
    ok_->currentWidth(100);
    ok_->currentHeight(35);
    ok_->initClass(TextursForButtons::GoldButtonSmall());
    ok_->text("OK");
    ok_->fontName(platform::canvas::Fonts::ARIAL);
    ok_->fontSize(14);
    ok_->fontBold(true);
    ok_->fontColor(InterfaceColors::purpulButtonText());
    ok_->fontFilters(InterfaceColors::purpulButtonFilters());
    ok_->fontWidth(100);
    ok_->fontY(8);
    ok_->x(164);
    ok_->y(275);
    // The handler holds a plain this pointer, as the share button's does, so dispose clears both.
    ok_->buttonClick([this] { dispatchEventWith(OK); });
    addChild(ok_);

    // An amulet that is missing or already expired needs no timer, as its text won't change.
    if (countdown_->text() != EXPIRED) {
        timer_ = std::make_shared<platform::core::Timer>(TICK_MS, 0);
        // The timer is owned by the view, so its listener refers back weakly to avoid a cycle.
        std::weak_ptr<EventDispatcher> weak = weak_from_this();
        timer_->addEventListener(platform::core::Timer::TIMER, [weak] {
            if (auto self = std::static_pointer_cast<CongratulationsWindowView>(weak.lock())) self->tick();
        });
        timer_->start();
    }
}

void CongratulationsWindowView::tick() {
    // The field is null once dispose has run, so a late step ends here.
    if (!countdown_) return;
    if (!amuletRecord_ || amuletRecord_->isExpired()) {
        countdown_->text(EXPIRED);
        // On the first call no timer exists yet and this does nothing; later it ends the countdown
        // for good.
        stopTimer();
    } else {
        countdown_->text(TimeHelper::getTimeLeft(static_cast<double>(amuletRecord_->getExpireTime())));
    }
    // The field auto-sizes horizontally, so each new text can change its width and shift the
    // centre.
    centre(*countdown_);
}

void CongratulationsWindowView::stopTimer() {
    // Makes repeated calls harmless, as tick, dispose and the destructor may each get here.
    if (!timer_) return;
    timer_->stop();
    timer_->removeEventListeners();
    timer_.reset();
}

void CongratulationsWindowView::dispose() {
    // Goes first so that no tick runs while the fields below are being released.
    stopTimer();
    if (share_) share_->removeEventListeners();
    if (ok_) ok_->buttonClick(nullptr);
    share_.reset();
    ok_.reset();
    amulet_.reset();
    name_.reset();
    countdown_.reset();
    description_.reset();
    amuletRecord_.reset();
    MediumWindowView::dispose();
}

}  // namespace zelvo
