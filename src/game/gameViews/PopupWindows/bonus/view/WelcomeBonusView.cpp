/*
 * Builds a bonus window from one record and runs the horoscope preview over it. initClass keeps
 * the record and creates the parts from back to front; subclasses replace single createComponent
 * steps and reuse placeHeader and placeList. Button clicks leave as BonusEvent events, and the
 * clicked button is disabled first. playHoroscopePreview hides the rows and buttons under the
 * preview, and stopPlayingHoroscope brings them back while the preview fades out. Both work
 * through tweens on the current Director's juggler, which dispose cancels before it lets the parts
 * go.
 */
#include "gameViews/PopupWindows/bonus/view/WelcomeBonusView.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "gameViews/PopupWindows/bonus/BonusEvent.h"
#include "gameViews/PopupWindows/bonus/view/WelcomeBonusList.h"
#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopePanel.h"
#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopePreview.h"
#include "platform/display/Director.h"
#include "platform/display/Tween.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/BigPinkX5Button.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/BonusVO.h"
#include "utils/globals/HoroscopeVO.h"
#include "utils/globals/WelcomeBonusVO.h"

namespace zelvo {

namespace pd = platform::display;

namespace {
// Without a current Director the target jumps to its final alpha and done runs before fade
// returns, so callers must be ready for the callback at once. A null target is skipped and its
// done is not called; this lets callers pass the x5 button even when the window has none.
void fade(const std::shared_ptr<pd::DisplayObject>& target, double seconds, double alpha, std::function<void()> done) {
    if (!target) return;
    auto* director = pd::Director::current();
    if (!director) {
        target->alpha(alpha);
        if (done) done();
        return;
    }
    auto tween = std::make_shared<pd::Tween>(target, seconds);
    tween->fadeTo(alpha);
    if (done) tween->onComplete(std::move(done));
    director->juggler().add(tween);
}

void removeTweens(const std::shared_ptr<pd::DisplayObject>& target) {
    if (!target) return;
    if (auto* director = pd::Director::current()) director->juggler().removeTweens(target);
}

// Sets alpha to 0 as well as hiding, so that a later fade starts from fully transparent once the
// object is made visible again.
void hideNow(const std::shared_ptr<pd::DisplayObject>& target) {
    if (!target) return;
    target->visible(false);
    target->alpha(0);
}
}  // namespace

void WelcomeBonusView::initClass(const std::any& obj, const std::shared_ptr<ProtoPopupModel>& /*model*/) {
    // The pointer form of any_cast gives null on a mismatch and does not throw. The type must
    // match exactly: the any has to hold a shared_ptr<BonusVO>, and a shared_ptr to a derived
    // record does not match. With no match _data keeps its value and the window is built without
    // record data.
    if (const auto* record = std::any_cast<std::shared_ptr<BonusVO>>(&obj)) _data = *record;
    createComponents();
}

// The order sets both layering and data flow: later children lie above earlier ones, and the
// buttons need the list's x, so the list must come before them.
void WelcomeBonusView::createComponents() {
    createComponent_Back();
    createComponent_Header();
    createComponent_List();
    createComponent_Buttons();
    if (hasHoroscope()) {
        createComponent_Horoscope();
        createHoroscopePreview();
    }
}

// Decided by the record's type, not by its texts; a null record gives false.
bool WelcomeBonusView::hasHoroscope() const { return std::dynamic_pointer_cast<HoroscopeVO>(_data) != nullptr; }

void WelcomeBonusView::createComponent_Back() {
    shadow_ = MainTextureUI::createImgByName(MainTextureUI::POPUP_SUDOW_BG);
    // A picture that could not be made is skipped, and the rest of the window is still built.
    if (shadow_) {
        shadow_->touchable(false);
        shadow_->width(ProtoPopupController::sWidth);
        shadow_->height(ProtoPopupController::sHeight);
        // The shadow starts half an indent left of and above the window's origin, so it reaches
        // past the background on those sides.
        shadow_->x(-ProtoPopupModel::INDENT / 2);
        shadow_->y(-ProtoPopupModel::INDENT / 2);
        addChild(shadow_);
    }
    back_ = MainTextureUI::createImgByName(MainTextureUI::POPUP_BONUS_BG);
    if (back_) {
        back_->touchable(false);
        addChild(back_);
    }
}

void WelcomeBonusView::placeHeader(const std::shared_ptr<pd::Image>& header) {
    header_ = header;
    if (!header_) return;
    header_->touchable(false);
    // Centres the picture by its own width, so headers of different widths need no offsets of
    // their own.
    header_->x((ProtoPopupModel::STANDART_WINDOW_WIDTH - header_->width()) / 2);
    header_->y(HEADER_Y);
    addChild(header_);
}

// Unlike the header, the list must not be null. It is centred by the fixed row width, so an empty
// list gets the same x as a full one.
void WelcomeBonusView::placeList(const std::shared_ptr<BonusRowsList>& list) {
    list_ = list;
    list_->touchable(false);
    list_->x((ProtoPopupModel::STANDART_WINDOW_WIDTH - BonusRowsList::ROW_WIDTH) / 2);
    list_->y(LIST_Y);
    addChild(list_);
}

void WelcomeBonusView::createComponent_Header() { placeHeader(MainTextureUI::createImgByName(MainTextureUI::WELCOME_HEAD)); }

void WelcomeBonusView::createComponent_List() {
    auto list = std::make_shared<WelcomeBonusList>();
    if (const auto welcome = std::dynamic_pointer_cast<WelcomeBonusVO>(_data)) list->draw(*welcome);
    placeList(list);
}

void WelcomeBonusView::createComponent_Buttons() {
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    // Without a list the same centred x is worked out here, so the x5 button keeps its place.
    const double listX = list_ ? list_->x() : (ProtoPopupModel::STANDART_WINDOW_WIDTH - BonusRowsList::ROW_WIDTH) / 2;
    // Without a package that has an item there is nothing to buy: no x5 button.
    const auto package = _data ? _data->x5_package() : nullptr;
    if (package && !package->items().empty() && package->items().front()) createX5(listX);
    collect_ = std::make_shared<BigGoldButton>();
    collect_->label(COLLECT_LABEL);
    collect_->x(COLLECT_X);
    collect_->y(BUTTONS_Y);
    // The view owns the button and the button owns this callback; a shared pointer captured here
    // would form a cycle that keeps both alive.
    collect_->addEventListener(BaseButton::TRIGGERED, [weak] {
        auto self = std::static_pointer_cast<WelcomeBonusView>(weak.lock());
        if (!self || self->disposed() || !self->collect_ || !self->collect_->isEnabled()) return;
        // Disabled before the event goes out, so a second trigger, even one raised while listeners
        // run, stops at the check above.
        self->collect_->isEnabled(false);
        self->dispatchEventWith(BonusEvent::COLLECT_CLICK);
    });
    addChild(collect_);
}

void WelcomeBonusView::createX5(double listX) {
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    x5_ = std::make_shared<BigPinkX5Button>();
    x5_->width(BigPinkX5Button::WIDTH);
    x5_->height(BigPinkX5Button::HEIGHT);
    x5_->label(_data ? _data->x5_button() : "");
    x5_->x(listX - X5_LEFT_OF_LIST);
    x5_->y(BUTTONS_Y);
    x5_->addEventListener(BaseButton::TRIGGERED, [weak] {
        auto self = std::static_pointer_cast<WelcomeBonusView>(weak.lock());
        if (!self || self->disposed() || !self->x5_ || !self->x5_->isEnabled()) return;
        // The button stays disabled after the event until EnableX5 is called, which lets the
        // purchase be tried again.
        self->x5_->isEnabled(false);
        self->dispatchEventWith(BonusEvent::X5_CLICK);
    });
    addChild(x5_);
}

void WelcomeBonusView::createComponent_Horoscope() {
    // The cast result is used unchecked, so this step may run only when hasHoroscope is true, as
    // createComponents ensures.
    const auto record = std::dynamic_pointer_cast<HoroscopeVO>(_data);
    horoscope_ = std::make_shared<HoroscopePanel>();
    // The three texts must be set before initClass, which reads them once to build the panel's
    // children.
    horoscope_->horoscope = record->horoscope();
    horoscope_->zodiac_description = record->zodiac_description();
    horoscope_->zodiac_image = record->zodiac_image();
    horoscope_->initClass();
    horoscope_->x(HOROSCOPE_X);
    horoscope_->y(HOROSCOPE_Y);
    addChild(horoscope_);
}

// The preview is prepared here but not yet added to the window; playHoroscopePreview does that,
// which also puts it above everything built so far.
void WelcomeBonusView::createHoroscopePreview() {
    preview_ = std::make_shared<HoroscopePreview>();
    preview_->initClass();
}

void WelcomeBonusView::playHoroscopePreview() {
    if (!hasHoroscope() || !preview_ || disposed()) return;
    preview_->alpha(0);
    addChild(preview_);
    std::weak_ptr<HoroscopePreview> weakPreview = preview_;
    // The digits start when the fade-in ends, after 0.5 s, or at once without a Director. The
    // callback holds the preview weakly, so a waiting tween does not prolong its life.
    fade(preview_, PREVIEW_FADE_IN_S, 1, [weakPreview] {
        if (auto preview = weakPreview.lock(); preview && !preview->disposed()) preview->play();
    });
    hideNow(list_);
    hideNow(x5_);
    hideNow(collect_);
}

// Visibility comes back first, while alpha is still 0 from hideNow, so nothing flashes. The old
// tweens are then removed before new ones start; otherwise a fade-in still running would pull the
// preview's alpha against the fade-out. The preview goes after 0.3 s, the rows and buttons are
// full after 0.5 s.
void WelcomeBonusView::stopPlayingHoroscope() {
    if (!hasHoroscope() || disposed()) return;
    for (const auto& shown : {std::static_pointer_cast<pd::DisplayObject>(list_), std::static_pointer_cast<pd::DisplayObject>(x5_),
                              std::static_pointer_cast<pd::DisplayObject>(collect_)})
        if (shown) shown->visible(true);
    cancelTweens();
    if (preview_) {
        std::weak_ptr<WelcomeBonusView> weak = std::static_pointer_cast<WelcomeBonusView>(shared_from_this());
        fade(preview_, PREVIEW_FADE_OUT_S, 0, [weak] {
            if (auto self = weak.lock(); self && !self->disposed()) self->removePreview();
        });
    }
    fade(list_, CONTENT_FADE_IN_S, 1, nullptr);
    fade(x5_, CONTENT_FADE_IN_S, 1, nullptr);
    fade(collect_, CONTENT_FADE_IN_S, 1, nullptr);
}

// Takes the preview off the screen but keeps the object, so it can be played again; dispose is
// what frees it.
void WelcomeBonusView::removePreview() {
    if (!preview_) return;
    preview_->stop();
    removeTweens(preview_);
    preview_->removeFromParent();
}

void WelcomeBonusView::EnableX5() {
    if (x5_) x5_->isEnabled(true);
}

void WelcomeBonusView::cancelTweens() {
    removeTweens(preview_);
    removeTweens(list_);
    removeTweens(x5_);
    removeTweens(collect_);
}

// The order matters: removePreview and cancelTweens need the member pointers, so the resets come
// after them. The listeners are removed before the buttons are released, and the base class is
// disposed last. The early return makes a second call do nothing.
void WelcomeBonusView::dispose() {
    if (disposed()) return;
    if (preview_) {
        removePreview();
        preview_->dispose();
    }
    cancelTweens();
    if (x5_) x5_->removeEventListeners(BaseButton::TRIGGERED);
    if (collect_) collect_->removeEventListeners(BaseButton::TRIGGERED);
    if (list_) list_->dispose();
    if (horoscope_) horoscope_->dispose();
    preview_.reset();
    list_.reset();
    x5_.reset();
    collect_.reset();
    horoscope_.reset();
    header_.reset();
    shadow_.reset();
    back_.reset();
    _data.reset();
    ProtoPopupView::dispose();
}

}  // namespace zelvo
