/*
 * Builds the free-silver window in two stages, the title with the header and the rest in
 * createContent(), and keeps its buttons and counter in step with the list. Tick events lead to a
 * recount from the list itself, so no separate tally can drift. A tap on send copies the ticked
 * rows into an event and leaves the sending and closing to the receiver. Handlers reach the view
 * through a weak pointer, and dispose() detaches them before the parts are released.
 */
#include "gameViews/PopupWindows/gift/GiftSendSilverView.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "gameViews/PopupWindows/gift/GiftSendSilverModel.h"
#include "gameViews/PopupWindows/gift/SendGiftEvents.h"
#include "gameViews/PopupWindows/gift/components/DeselectAllButton.h"
#include "gameViews/PopupWindows/gift/components/FriendsLoginPrompt.h"
#include "gameViews/PopupWindows/gift/lists/MultiNotInGamePlayersList.h"
#include "platform/canvas/Fonts.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/FacebookButton.h"
#include "ui/components/input/CustomTextInput.h"
#include "ui/components/list/events/ListEvents.h"
#include "ui/components/list/events/ListItemEvents.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/Facebook/FacebookConnect.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;

namespace {

constexpr double TITLE_Y = 20;
constexpr double DESCRIPTION_Y = 96;
constexpr double DESCRIPTION_WIDTH = 600;
constexpr double FILTER_Y = 126;
constexpr double GAP = 5;
constexpr double LIST_Y = 190;
// 190 + 300 + 12 = 502, so the counter follows a change of the list's height, while SEND_Y is
// fixed and has to be moved by hand.
constexpr double COUNTER_Y = LIST_Y + GiftSendSilverView::LIST_HEIGHT + 12;
constexpr double SEND_Y = 540;

// Without a facade the player counts as not logged in and gets the prompt.
bool hasToken() {
    const auto* facade = FacebookConnect::ofApplication();
    return facade && !facade->access_token().empty();
}

// Replaces the first occurrence of the key; a text without the key stays as it is.
void replace(std::string& text, const std::string& key, const std::string& value) {
    if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
}

std::shared_ptr<GpuTextField> centredText(double width, double height, const std::string& text) {
    auto field = std::make_shared<GpuTextField>(width, height, text, platform::canvas::Fonts::ARIAL, 14, 0xFFFFFF);
    field->hAlign(platform::canvas::TextAlign::Center);
    field->autoScale(false);
    field->touchable(false);
    return field;
}

}  // namespace

// With 3 and 50 the result is "Total friends: (3/50)".
std::string GiftSendSilverView::counterText(int selected, int maxSelected) {
    std::string text = TOTAL_FRIENDS_TEXT;
    replace(text, "{selected}", std::to_string(selected));
    replace(text, "{max_selected}", std::to_string(maxSelected));
    return text;
}

// The standard width stands in while there is no background, so centring works in either case.
double GiftSendSilverView::windowWidth() const {
    return _background ? _background->width() : ProtoPopupModel::STANDART_WINDOW_WIDTH;
}

// The limit comes from the window's record, with the model's constant as the fallback when the
// data is no Json or lacks the key.
int GiftSendSilverView::maxSelected() const {
    if (const auto* data = std::any_cast<pj::Json>(&_windowData); data && pj::isSet(*data, "max_selected"))
        return pj::readInt(*data, "max_selected");
    return GiftSendSilverModel::MAX_SELECTED;
}

void GiftSendSilverView::createComponent_Header() {
    title_ = MainTextureUI::createImgByName(MainTextureUI::SEND_FREE_SILVER_TITLE);
    if (!title_) return;
    title_->touchable(false);
    title_->x((windowWidth() - title_->width()) / 2);
    title_->y(TITLE_Y);
    addChild(title_);
}

void GiftSendSilverView::createContent() {
    if (built_ || disposed()) return;
    // Set before the token check, so the choice between prompt and friends list is made once per
    // view; a token that arrives later does not change the content.
    built_ = true;
    if (!hasToken()) {
        auto made = FriendsLoginPrompt::add(*this, windowWidth());
        prompt_ = std::move(made.prompt);
        login_ = std::move(made.button);
        return;
    }
    createFriends();
    // Brings buttons and counter up to date with ticks the list may have taken while they did not
    // exist yet.
    updateButtonsAndCounter();
}

void GiftSendSilverView::createFriends() {
    const double width = windowWidth();
    // Left edge shared by filter, list and counter: in a window 800 wide it is (800 - 610) / 2 =
    // 95.
    const double listX = (width - LIST_WIDTH) / 2;
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    // Each handler copies this helper. It yields the view while it is alive and not disposed,
    // otherwise null, and so avoids a cycle from the view through its child back to itself.
    const auto self = [weak] {
        auto view = std::static_pointer_cast<GiftSendSilverView>(weak.lock());
        return view && !view->disposed() ? view : nullptr;
    };

    description_ = centredText(DESCRIPTION_WIDTH, 22, DESCRIPTION_TEXT);
    description_->x((width - DESCRIPTION_WIDTH) / 2);
    description_->y(DESCRIPTION_Y);
    addChild(description_);

    filter_ = std::make_shared<CustomTextInput>();
    filter_->setSize(FILTER_WIDTH, FILTER_HEIGHT);
    filter_->changeTimeFilter(FILTER_DELAY);
    filter_->x(listX);
    filter_->y(FILTER_Y);
    filter_->addEventListener(CustomTextInput::CHANGE_WITH_TIMER, [self] {
        if (auto view = self()) view->onFilter();
    });
    addChild(filter_);

    deselect_ = std::make_shared<DeselectAllButton>();
    deselect_->label(BUTTON_DESELECT_ALL);
    deselect_->setSize(DESELECT_WIDTH, DESELECT_HEIGHT);
    deselect_->validate();
    deselect_->x(listX + FILTER_WIDTH + GAP);
    deselect_->y(FILTER_Y);
    deselect_->isEnabled(false);
    deselect_->addEventListener(BaseButton::TRIGGERED, [self] {
        if (auto view = self()) view->onDeselectAll();
    });
    addChild(deselect_);

    list_ = std::make_shared<MultiNotInGamePlayersList>();
    // Rows supplied by the opener and the tick limit are handed over before init(); a `users`
    // value that is no array is ignored.
    if (const auto* data = std::any_cast<pj::Json>(&_windowData); data && data->is_object()) {
        if (const pj::Json* users = pj::find(*data, "users"); users && users->is_array()) list_->preItems(*users);
    }
    list_->maxSelected(maxSelected());
    const auto follow = [self] {
        if (auto view = self()) view->updateButtonsAndCounter();
    };
    checkedListener_ = list_->addEventListener(ListItemEvents::CHECKED, follow);
    uncheckedListener_ = list_->addEventListener(ListItemEvents::UNCHECKED, follow);
    // Attached before init() below, so that an event raised during that call is heard. The counter
    // and the send button are still null at that point, which updateButtonsAndCounter() allows
    // for.
    initializedListener_ = list_->addEventListener(ListEvents::LIST_INITIALIZED, [self] {
        auto view = self();
        if (!view) return;
        view->updateButtonsAndCounter();
        DebugTrace::write("free silver: " + std::to_string(view->list_->group().getCountItems()) + " friends, " +
                          std::to_string(view->list_->getCheckedItems().size()) + " ticked");
    });
    list_->x(listX);
    list_->y(LIST_Y);
    addChild(list_);
    list_->init();
    list_->resize(LIST_WIDTH, LIST_HEIGHT);

    counter_ = centredText(LIST_WIDTH, 22, counterText(0, maxSelected()));
    counter_->x(listX);
    counter_->y(COUNTER_Y);
    addChild(counter_);

    send_ = std::make_shared<BigGoldButton>();
    send_->label(BUTTON_SEND_SILVER);
    send_->validate();
    // Reads the button's width, so it has to follow label() and validate().
    send_->x((width - send_->width()) / 2);
    send_->y(SEND_Y);
    send_->isEnabled(false);
    send_->addEventListener(BaseButton::TRIGGERED, [self] {
        if (auto view = self()) view->onSendClick();
    });
    addChild(send_);
}

// Each part is checked for null because this can run while createFriends() is still building. With
// 2 ticked rows both buttons are enabled and the counter shows 2; with none both are disabled.
void GiftSendSilverView::updateButtonsAndCounter() {
    const int ticked = list_ ? int(list_->getCheckedItems().size()) : 0;
    if (send_) send_->isEnabled(ticked > 0);
    if (deselect_) deselect_->isEnabled(ticked > 0);
    if (counter_) counter_->text(counterText(ticked, maxSelected()));
}

void GiftSendSilverView::onFilter() {
    if (list_ && filter_) list_->itemFilter(filter_->text());
}

void GiftSendSilverView::onDeselectAll() {
    if (list_) list_->resetCheckedItems();
    if (send_) send_->isEnabled(false);
    updateButtonsAndCounter();
}

void GiftSendSilverView::onSendClick() {
    // Rechecks the ticks at the tap, so an event with no rows is not sent.
    if (!list_ || list_->getCheckedItems().empty()) return;
    // The receiver closes the window during the dispatch; this reference keeps the view alive
    // until the call returns.
    auto keep = std::static_pointer_cast<GiftSendSilverView>(shared_from_this());
    // Comes before the dispatch, which may lead to dispose() and the reset of `send_`; it also
    // blocks a second tap.
    send_->isEnabled(false);
    // A copy, so the event's rows do not depend on the list's life. The type must stay `Rows`, as
    // the controller reads the data under that type.
    GiftSendSilverModel::Rows rows = list_->getCheckedItems();
    SendGiftEvents event(SendGiftEvents::SEND_REQUEST, false, rows);
    dispatchEvent(event);
}

// Listeners go first, so that disposing the parts cannot call back into this view. With the login
// prompt shown the friends parts are null, hence the checks.
void GiftSendSilverView::dispose() {
    if (disposed()) return;
    if (send_) send_->removeEventListeners(BaseButton::TRIGGERED);
    if (deselect_) deselect_->removeEventListeners(BaseButton::TRIGGERED);
    if (login_) login_->removeEventListeners(BaseButton::TRIGGERED);
    if (filter_) filter_->removeEventListeners(CustomTextInput::CHANGE_WITH_TIMER);
    if (list_) {
        // An id of 0 means that the listener was not attached.
        for (auto id : {checkedListener_, uncheckedListener_, initializedListener_})
            if (id) list_->removeEventListener(id);
        list_->dispose();
    }
    checkedListener_ = uncheckedListener_ = initializedListener_ = 0;
    if (filter_) filter_->dispose();
    if (send_) send_->dispose();
    if (deselect_) deselect_->dispose();
    title_.reset();
    description_.reset();
    filter_.reset();
    deselect_.reset();
    list_.reset();
    counter_.reset();
    send_.reset();
    prompt_.reset();
    login_.reset();
    BigWindowView::dispose();
}

}  // namespace zelvo
