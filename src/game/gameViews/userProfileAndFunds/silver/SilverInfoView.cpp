/*
 * Builds the silver line of the panel and switches it between the plain and the tournament look.
 * initClass makes the parts in order, because the button is placed from the value label and the
 * badge from the button. A tournament change goes through look_ to tournamentLook, which recolours
 * the labels, hides or shows the background and replaces the button. Taps on the button and on the
 * shown badge both end in buySilver, and percentShown_ is shared by the badge's visibility, its
 * touches and the purchase event.
 */
#include "gameViews/userProfileAndFunds/silver/SilverInfoView.h"

#include <random>
#include <string>

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "platform/json/Json.h"
#include "ui/components/buttons/SmallButton.h"
#include "ui/components/buttons/SmallTournamentButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/Facebook/events/MainEvent.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace {
// The engine is static, so it is seeded once, on the first toss, and later tosses continue the
// same sequence.
bool coinToss() {
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_int_distribution<int>(0, 1)(engine) == 1;
}
}  // namespace

void SilverInfoView::initClass(int showPercent) {
    background_ = MainTextureUI::createImgByName(MainTextureUI::NALANCE_ZELVO_VALUE);
    if (background_) {
        background_->touchable(false);
        addChild(background_);
    }
    icon_ = MainTextureUI::createImgByName(MainTextureUI::GAME_SILVER_ICON);
    if (icon_) {
        icon_->x(OFFSET);
        icon_->y(8);
        icon_->touchable(false);
        addChild(icon_);
    }
    caption_ = addChild(TournamentLook::label("SILVER", 15, 200, false, CAPTION_COLOR));
    value_ = addChild(TournamentLook::label("0", 75, 80, true, VALUE_COLOR));

    auto& hub = TournamentUtils::getInstance();
    createBuyButton(hub.isStarted());
    percent_ = MainTextureUI::createImgByName(MainTextureUI::PERCENT_LABEL);
    // A negative argument leaves the choice to the coin, 0 hides the badge and a positive number
    // shows it. The result is fixed here for as long as the line stands.
    percentShown_ = showPercent < 0 ? coinToss() : showPercent > 0;
    if (percent_ && buyButton_) {
        // Places the badge over the button's upper edge: one 30 wide starts at the button's x + 50
        // - 24 = x + 26, and half its height stands above the button's top.
        percent_->x(buyButton_->x() + 50 - 0.8 * percent_->width());
        percent_->y(buyButton_->y() - 0.5 * percent_->height());
        percent_->visible(percentShown_);
        percent_->touchable(true);
        percent_->addEventListener(platform::display::TouchEvent::TOUCH, [this](platform::core::Event& event) {
            auto& touch = static_cast<platform::display::TouchEvent&>(event);
            // A hidden badge still has this listener, so both the cursor and the purchase test
            // percentShown_ first. The purchase waits for the touch to end on the badge.
            badgeCursor(percentShown_ && touch.getTouch(percent_.get()) != nullptr);
            if (percentShown_ && touch.getTouch(percent_.get(), platform::display::TouchPhase::ENDED)) buySilver();
        });
        addChild(percent_);
    }
    look_.follow([this](bool on) { tournamentLook(on); });
    // A tournament already running at build time is applied here; this also replaces the button
    // made above, which the badge needed for its position.
    if (hub.isStarted()) tournamentLook(true);
}

void SilverInfoView::badgeCursor(bool hand) {
    auto* stage = percent_ ? percent_->stage() : nullptr;
    if (hand && stage) {
        stage->cursor(platform::display::Cursor::Hand);
        badgeCursor_ = true;
    } else if (badgeCursor_) {
        // Only the hand this badge put up is taken down.
        if (stage) stage->cursor(platform::display::Cursor::Auto);
        badgeCursor_ = false;
    }
}

// Replaces the button, as the two looks use different classes. It needs value_ to exist, since the
// position is worked out from it; the new button lands where the old one stood, so the badge
// needn't be moved.
void SilverInfoView::createBuyButton(bool tournament) {
    if (buyButton_) buyButton_->removeFromParent(true);
    if (tournament) {
        buyButton_ = std::make_shared<SmallTournamentButton>();
    } else {
        buyButton_ = std::make_shared<SmallButton>();
    }
    buyButton_->width(40);
    buyButton_->label(BUY_LABEL);
    buyButton_->x(value_->x() + value_->width());
    buyButton_->y(value_->y() - 10);
    buyButton_->addEventListener(BaseButton::TRIGGERED, [this] { buySilver(); });
    addChild(buyButton_);
    // A shown badge always stands above the button.
    if (percent_ && percent_->parent() == this && getChildIndex(buyButton_) > getChildIndex(percent_))
        swapChildren(buyButton_, percent_);
}

void SilverInfoView::tournamentLook(bool on) {
    if (caption_) caption_->color(on ? TOURNAMENT_COLOR : VALUE_COLOR);
    if (value_) value_->color(on ? TOURNAMENT_COLOR : VALUE_COLOR);
    if (background_) background_->visible(!on);
    createBuyButton(on);
}

void SilverInfoView::buySilver() {
    MainEvent event;
    // The event records whether the badge was on show, whichever of the two controls was tapped.
    event.setParams(platform::json::Json{{"withPercent", percentShown_}}).setAction(MainEvent::BUY_SILVER);
    event.exec(true);
    auto screen = GameMain::main();
    if (auto popups = screen->popupWindows()) popups->createPopub(PopupWindowsController::SILVER_STORES);
}

void SilverInfoView::silver(std::int32_t value) {
    if (value_) value_->text(std::to_string(value));
}

void SilverInfoView::dispose() {
    // Released before the members go, so that a tournament change can't call createBuyButton on a
    // line being taken down.
    look_.release();
    buyButton_.reset();
    percent_.reset();
    GameSprite::dispose();
}

}  // namespace zelvo
