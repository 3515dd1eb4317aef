/*
 * Builds the top buttons, passes their clicks on as the panel's own events and switches between
 * the normal and the tournament look. The tournament hub drives tournamentStarted and
 * tournamentEnded; within a round the two toggle buttons drive toggle, which picks show or hide by
 * collapsed_. Movement goes through the director's juggler, so tweens are stopped before an object
 * is placed by hand or disposed. init must come first, because the look changes use the store,
 * scores and tournament buttons without a check.
 */
#include "gameViews/TopButtonPanel/TopButtonPanelView.h"

#include "gameViews/TopButtonPanel/HideButton.h"
#include "gameViews/TopButtonPanel/ShowButtons.h"
#include "gameViews/TopButtonPanel/StoreButton.h"
#include "gameViews/TopButtonPanel/ZelvoBoardButton.h"
#include "gameViews/TopButtonPanel/ZelvoSlotButton.h"
#include "gameViews/TopButtonPanel/TournamentButtons.h"
#include "platform/display/Director.h"
#include "platform/display/Tween.h"
#include "utils/WeakSelf.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace pd = platform::display;

namespace {

// Moves an object's x over the slide's frames, in place of a slide of it still under way.
void slide(const std::shared_ptr<pd::DisplayObject>& object, double x) {
    // Without a current director the object keeps its x.
    auto* director = pd::Director::current();
    if (!object || !director) return;
    director->juggler().removeTweens(object);
    auto tween = std::make_shared<pd::Tween>(object, TopButtonPanelView::SLIDE_FRAMES);
    tween->inFrames(true).animate("x", x);
    director->juggler().add(tween);
}

// Leaves the object at the x its slide had reached.
void stopSlides(const std::shared_ptr<pd::DisplayObject>& object) {
    if (auto* director = pd::Director::current(); director && object) director->juggler().removeTweens(object);
}

}  // namespace

TopButtonPanelView::~TopButtonPanelView() { look_.release(); }

void TopButtonPanelView::init() {
    // Made in stacking order: the store button covers the two buttons that slide behind it.
    createPayTableButtons();
    createScoresButton();
    createStoreButton();
    createLogo();
    // The callback is handed to the hub and holds the view weakly, so it neither keeps the panel
    // alive nor acts on a disposed one.
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    look_.follow([weak](bool round) {
        auto self = std::static_pointer_cast<TopButtonPanelView>(weak.lock());
        if (!self || self->disposed()) return;
        if (round) self->tournamentStarted();
        else self->tournamentEnded();
    });
    // Covers a round already running when the panel is built; the buttons it restyles exist by
    // now.
    if (TournamentUtils::getInstance().isStarted()) tournamentStarted();
}

void TopButtonPanelView::createPayTableButtons() {
    tournament_ = std::make_shared<TournamentButtons>();
    tournament_->x(TOURNAMENT_X);
    tournament_->buttonClick(whileAlive(*this, [this] { dispatchEventWith(TOURNAMENT_TOUCH); }));
    addChild(tournament_);
}

void TopButtonPanelView::createScoresButton() {
    scores_ = std::make_shared<ZelvoBoardButton>();
    scores_->x(SCORES_X);
    scores_->addEventListener(BaseButton::TRIGGERED, whileAlive(*this, [this] { dispatchEventWith(SCORE_TOUCH); }));
    addChild(scores_);
}

void TopButtonPanelView::createStoreButton() {
    store_ = std::make_shared<StoreButton>();
    store_->x(STORE_X);
    store_->addEventListener(BaseButton::TRIGGERED, whileAlive(*this, [this] { dispatchEventWith(STORE_TOUCH); }));
    addChild(store_);
    // Comes after store_ holds the button, as initCarousel needs a shared owner.
    store_->initCarousel();
}

void TopButtonPanelView::createLogo() {
    logo_ = std::make_shared<ZelvoSlotButton>();
    addChild(logo_);
    logo_->initClass();
}

// A null view is ignored; otherwise the badge is placed in the panel's own coordinates.
void TopButtonPanelView::createChangeNotificationController(const std::shared_ptr<pd::DisplayObject>& view) {
    if (!view) return;
    view->x(NOTIFICATION_X);
    view->y(NOTIFICATION_Y);
    addChild(view);
}

void TopButtonPanelView::updatePlaces() {
    // Does nothing before init, when there is no score-board button yet.
    if (scores_) scores_->updatePlaces();
}

void TopButtonPanelView::tournamentStarted() {
    store_->setSkin(StoreButton::TOURNAMENT_SKIN());
    scores_->setSkin(ZelvoBoardButton::TOURNAMENT_SKIN());
    tournament_->isShowLabel(false);
    // Clears the pair of an earlier start, so a repeated start leaves no second set of toggles on
    // the panel.
    freeToggles();
    show_ = std::make_shared<ShowButtons>();
    // Not seen at this x: hide() moves the button to SHOW_FROM_X before adding it.
    show_->x(SHOW_MADE_X);
    show_->buttonClick(whileAlive(*this, [this] { toggle(); }));
    hide_ = std::make_shared<HideButton>();
    hide_->x(HIDE_MADE_X);
    hide_->buttonClick(whileAlive(*this, [this] { toggle(); }));
    addChild(hide_);
    // A round begins collapsed: this takes hide_ off the panel again and puts show_ on.
    hide();
}

void TopButtonPanelView::tournamentEnded() {
    // Expands the row and enables its buttons. It also puts hide_ back on the panel, which
    // freeToggles then removes together with its slide.
    show();
    freeToggles();
    store_->setSkin(StoreButton::BASE_SKIN());
    scores_->setSkin(ZelvoBoardButton::BASE_SKIN());
    tournament_->isShowLabel(true);
}

void TopButtonPanelView::freeToggles() {
    for (const std::shared_ptr<cButton>& button : {std::static_pointer_cast<cButton>(show_), std::static_pointer_cast<cButton>(hide_)}) {
        if (!button) continue;
        // The click handler and the slide go before disposal, so neither reaches a disposed
        // button. Either pointer may be empty, as outside a round.
        button->buttonClick(nullptr);
        stopSlides(button);
        button->removeFromParent();
        button->dispose();
    }
    show_.reset();
    hide_.reset();
}

void TopButtonPanelView::hide() {
    collapsed_ = true;
    // Both buttons end up behind the store button, so they stop taking clicks as soon as the slide
    // starts.
    scores_->isEnabled(false);
    tournament_->isEnable(false);
    // Both slides take the same number of frames and so finish together, though one covers 201 to
    // 100 and the other 304 to 100.
    slide(scores_, COLLAPSED_X);
    slide(tournament_, COLLAPSED_X);
    if (show_) {
        // A slide left from the last toggle would overwrite the starting x set next.
        stopSlides(show_);
        show_->x(SHOW_FROM_X);
        addChild(show_);  // on top
    }
    if (hide_) {
        stopSlides(hide_);
        hide_->removeFromParent();
    }
    if (show_) slide(show_, SHOW_TO_X);
}

// The reverse of hide(): the row slides out while hide_ travels with it from 211 to 406. Outside a
// round both toggles are empty and only the two buttons move.
void TopButtonPanelView::show() {
    slide(scores_, SCORES_X);
    slide(tournament_, TOURNAMENT_X);
    if (hide_) {
        stopSlides(hide_);
        hide_->x(HIDE_FROM_X);
        addChild(hide_);  // on top
        slide(hide_, HIDE_TO_X);
    }
    if (show_) {
        stopSlides(show_);
        show_->removeFromParent();
    }
    collapsed_ = false;
    scores_->isEnabled(true);
    tournament_->isEnable(true);
}

// Both toggle buttons call this; hide() and show() leave just one of them on the panel, and
// collapsed_ tells which way to go.
void TopButtonPanelView::toggle() {
    if (collapsed_) show();
    else hide();
}

void TopButtonPanelView::dispose() {
    if (disposed()) return;
    // Leaves the hub first, so no round change arrives while the buttons are being taken down.
    look_.release();
    freeToggles();
    for (const std::shared_ptr<pd::DisplayObject>& button :
         {std::static_pointer_cast<pd::DisplayObject>(scores_), std::static_pointer_cast<pd::DisplayObject>(tournament_)})
        stopSlides(button);
    Sprite::dispose();
}

}  // namespace zelvo
