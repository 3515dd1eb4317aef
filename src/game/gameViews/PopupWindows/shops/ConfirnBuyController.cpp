/*
 * Asks the player to confirm an amulet purchase and carries out the answer. initClass() keeps the
 * package and the current silver, sets up view and model, then createComponents() fills the window
 * from top to bottom and ends with the buttons. A press on either button goes through listen() to
 * its handler, which reports the choice and closes the popup; confirming also passes the package
 * to the open store and sends the purchase request. The headline, the buttons and their placing
 * are separate steps that share the same view and members.
 */
#include "gameViews/PopupWindows/shops/ConfirnBuyController.h"

#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "gameViews/PopupWindows/shops/ConfirnBuyModel.h"
#include "gameViews/PopupWindows/shops/ConfirnBuyView.h"
#include "gameViews/PopupWindows/shops/PriceElement.h"
#include "gameViews/PopupWindows/shops/StoreAmuletImg.h"
#include "gameViews/PopupWindows/shops/TextYouHave.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletWithTimerBuy.h"
#include "platform/canvas/Fonts.h"
#include "ui/components/buttons/SmallPopupBtnClose.h"
#include "ui/components/buttons/cButtonWithTwoFonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/EmbdedGraphick/TextursForButtons.h"
#include "utils/Facebook/events/ShopPopupEvent.h"
#include "utils/connections/serverBridges/StoresBuyPackage.h"
#include "utils/globals/InterfaceColors.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/SilverController.h"
#include "utils/globals/StoreItem.h"
#include "utils/globals/StorePackage.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {

// Gives null for an absent package or an empty list, and the front entry may itself be null, so
// callers test the result before using it.
std::shared_ptr<StoreItem> firstItem(const std::shared_ptr<StorePackage>& package) {
    if (!package || package->items().empty()) return nullptr;
    return package->items().front();
}

// The small buttons, their pictures stretched to 99 x 35; their labels: one line in the middle,
// or BUY moved up over its duration.
constexpr double BUTTON_WIDTH = 99;
constexpr double BUTTON_HEIGHT = 35;
constexpr double LABEL_SIZE = 12;
constexpr double LABEL_Y = 9;
constexpr double LABEL_UP_Y = 3;
constexpr double SECOND_SIZE = 9;
constexpr double SECOND_Y = 18;

}  // namespace

std::string ConfirnBuyController::buyLabel(std::int32_t limitedTime) {
    // Zero means no time limit; the empty text tells createButtons() to keep the single-line
    // label.
    if (limitedTime == 0) return "";
    return AmuletWithTimerBuy::durationText(limitedTime);
}

std::shared_ptr<ConfirnBuyView> ConfirnBuyController::confirmView() const {
    return std::static_pointer_cast<ConfirnBuyView>(mView);
}

void ConfirnBuyController::initClass(const std::any& obj) {
    // Opening data of another type gives a null pointer here and leaves package_ empty, a case the
    // later steps allow for.
    if (const auto* package = std::any_cast<std::shared_ptr<StorePackage>>(&obj)) package_ = *package;
    // The silver of the moment the popup opens; the line does not follow it.
    silver_ = SilverController::silver();
    auto view = std::make_shared<ConfirnBuyView>();
    auto model = std::make_shared<ConfirnBuyModel>();
    mView = view;
    mModel = model;
    // The model needs the view and the view needs the model, so both are created and stored before
    // either is initialised.
    model->initClass(mView, obj);
    view->initClass(obj, mModel);
    ProtoPopupController::initClass(obj);
    // Must follow the view's and model's setup, since it casts and uses both.
    createComponents();
    mModel->loaded();
}

void ConfirnBuyController::createComponents() {
    const auto view = confirmView();
    const auto model = std::static_pointer_cast<ConfirnBuyModel>(mModel);
    const double width = view->windowWidth();

    view->addBack(MainTextureUI::createImgByName(MainTextureUI::AMULET_SMALL_BG));

    close_ = std::make_shared<SmallPopupBtnClose>();
    auto weak = weakAs<ConfirnBuyController>();
    // This callback only reports that the popup was closed by its corner button, separately from
    // the cancel event; the weak reference avoids a cycle through the button the controller owns.
    model->addButtonClose(*close_, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->sendEvent(ShopPopupEvent::CONFIRM_PURCHASE_CLOSE);
    });
    view->addButtonClose(close_);

    funds_ = std::make_shared<TextYouHave>(silver_);
    funds_->x(width / 2);
    funds_->y(FUNDS_Y);
    view->addChild(funds_);

    view->addLine();
    createConfirmYour();

    const auto item = firstItem(package_);
    // Without an item the picture is still created, with an empty name and the id -1, so the code
    // below needs no null check.
    picture_ = std::make_shared<StoreAmuletImg>(item ? item->image().value_or("") : "", item ? item->id() : -1, false);
    picture_->x(PICTURE_X);
    picture_->y(PICTURE_Y);
    view->addChild(picture_);

    name_ = std::make_shared<GpuTextField>(width, 30, "", platform::canvas::Fonts::TITLE);
    InterfaceVars::setTextFieldStyle(*name_, InterfaceVars::STORE_NAME);
    name_->touchable(false);
    name_->y(NAME_Y);
    // One line, as the store's column shows it.
    StringUtils::fitText(name_.get(), item ? item->name().value_or("") : "", -1, "...", 1);
    view->addChild(name_);

    description_ = std::make_shared<GpuTextField>(217, 50, "");
    InterfaceVars::setTextFieldStyle(*description_, InterfaceVars::STORE_DESCRIPTION);
    description_->touchable(false);
    // Centres the 217 wide text: in a window 317 wide it starts at 50.
    description_->x((width - 217) / 2);
    description_->y(DESCRIPTION_Y);
    StringUtils::fitText(description_.get(), package_ ? package_->description().value_or("") : "");
    view->addChild(description_);

    // The price reads the package directly, so it is left out when there is none; the texts above
    // fall back to empty strings instead.
    if (package_) {
        price_ = std::make_shared<PriceElement>();
        price_->initClass(*package_);
        price_->touchable(false);
        price_->x(width / 2);
        price_->y(PRICE_Y);
        view->addChild(price_);
    }

    createButtons();
}

// Takes text, height and style from the caller, so a different headline keeps the same width,
// centring and top. The field replaces whatever headline_ held, but an earlier one is not removed
// from the view, so call it once per window.
void ConfirnBuyController::addHeadline(const std::string& text, double height, const TextStyle& style) {
    headline_ = std::make_shared<GpuTextField>(310, height, text);
    InterfaceVars::setTextFieldStyle(*headline_, style);
    headline_->touchable(false);
    headline_->x((confirmView()->windowWidth() - 310) / 2);
    headline_->y(HEADLINE_Y);
    confirmView()->addChild(headline_);
}

void ConfirnBuyController::createConfirmYour() { addHeadline(CONFIRM_YOUR, 20, InterfaceVars::STORE_POPUPCONFIRM1); }

// Connects a button to a member function. The button holds just a weak reference, because the
// controller owns the button and a strong one would keep both alive; a click that arrives after
// disposal is ignored.
void ConfirnBuyController::listen(cButton& button, void (ConfirnBuyController::*handler)()) {
    auto weak = weakAs<ConfirnBuyController>();
    // A virtual handler reaches the subclass's step.
    button.buttonClick([weak, handler] {
        if (auto self = weak.lock(); self && !self->disposed()) ((*self).*handler)();
    });
}

// Gives a small button its size, skin and a label as wide as the button itself. The label is set
// at the height for a single line, so a caller that wants two lines moves it afterwards, as
// createButtons() does.
void ConfirnBuyController::styleSmallButton(cButton& button, const TextureStatesForButton& skin, const std::string& label,
                                            const TextStatesForButton& colors, const InterfaceColors::ShadowSet& filters) {
    button.currentWidth(BUTTON_WIDTH);
    button.currentHeight(BUTTON_HEIGHT);
    button.initClass(skin);
    button.text(label);
    button.fontName(platform::canvas::Fonts::ARIAL);
    button.fontSize(LABEL_SIZE);
    button.fontBold(true);
    button.fontColor(colors);
    button.fontFilters(filters);
    button.fontWidth(BUTTON_WIDTH);
    button.fontY(LABEL_Y);
}

void ConfirnBuyController::createCancelButton() {
    cancel_ = std::make_shared<cButton>();
    styleSmallButton(*cancel_, TextursForButtons::GoldButtonSmall(), CANCEL, InterfaceColors::goldButtonText(),
                     InterfaceColors::goldButtonFilters());
    listen(*cancel_, &ConfirnBuyController::CancelBtnClick);
}

// Attaches the handler to whatever button ok_ holds at the time, so ok_ has to be assigned first;
// with none it does nothing.
void ConfirnBuyController::listenOk() {
    if (ok_) listen(*ok_, &ConfirnBuyController::OkBtnClick);
}

void ConfirnBuyController::createButtons() {
    createCancelButton();
    auto buy = std::make_shared<cButtonWithTwoFonts>();
    styleSmallButton(*buy, TextursForButtons::GoldButtonSmall(), BUY, InterfaceColors::goldButtonText(),
                     InterfaceColors::goldButtonFilters());
    const auto item = firstItem(package_);
    // A missing item counts as a limit of 0, which leads to the plain one-line button.
    const std::string duration = buyLabel(item ? item->limitedTime() : 0);
    if (!duration.empty()) {
        // BUY moves up; under it, smaller, how long the bought copy lasts.
        buy->fontY(LABEL_UP_Y);
        buy->secondText(duration);
        buy->fontSecondName(platform::canvas::Fonts::ARIAL);
        buy->fontSecondSize(SECOND_SIZE);
        buy->fontSecondBold(true);
        buy->fontSecondColor(InterfaceColors::goldButtonText());
        vButton::FilterMap shadows;
        // The second label takes its shadows as a FilterMap, so the set is copied over entry by
        // entry, each under its own button state.
        for (const auto& [state, shadow] : InterfaceColors::goldButtonFilters()) shadows[state] = shadow;
        buy->fontSecondFilters(std::move(shadows));
        buy->fontSecondWidth(BUTTON_WIDTH);
        buy->fontSecondY(SECOND_Y);
        buy->fontSecondHalign("center");
    }
    // Stored only now because the second-line setters need the cButtonWithTwoFonts type, while ok_
    // is used as a plain cButton from here on.
    ok_ = buy;
    listenOk();
    placeButtons(cancel_, ok_);
}

// Centres the two buttons as one block and adds them to the view. Their widths must be final by
// now: two buttons of 99 with a gap of 10, for example, make a block of 208, so in a window of 317
// the left one starts at 54.5 and the right one at 163.5.
void ConfirnBuyController::placeButtons(const std::shared_ptr<cButton>& left, const std::shared_ptr<cButton>& right) {
    const double width = confirmView()->windowWidth();
    const double pair = left->width() + BUTTONS_GAP + right->width();
    left->x((width - pair) / 2);
    left->y(BUTTONS_Y);
    right->x(left->x() + left->width() + BUTTONS_GAP);
    right->y(BUTTONS_Y);
    confirmView()->addChild(left);
    confirmView()->addChild(right);
}

// Reports one action under the package's name, or under an empty name when the package or its name
// is absent.
void ConfirnBuyController::sendEvent(const std::string& action) const {
    ShopPopupEvent event;
    event.setAmulet(package_ ? package_->name().value_or("") : "");
    event.setAction(action);
    event.exec();
}

void ConfirnBuyController::OkBtnClick() {
    // Keeps the controller alive to the end of the handler, as close() may drop other references
    // to it.
    auto keep = selfAs<ConfirnBuyController>();
    sendEvent(ShopPopupEvent::CONFIRM_PURCHASE_BUY);
    // The store is told only if one is open; the purchase request below goes out either way, and
    // closing comes last so both steps run while the popup is still set up.
    if (auto* store = AmuletStoreController::amuletStore()) store->buyAmulet(package_);
    StoresBuyPackage::send(package_);
    close();
}

void ConfirnBuyController::CancelBtnClick() {
    // Same guard as in OkBtnClick(): the object must outlive close().
    auto keep = selfAs<ConfirnBuyController>();
    sendEvent(ShopPopupEvent::CONFIRM_PURCHASE_CANCEL);
    close();
}

void ConfirnBuyController::dispose() {
    // A repeated call stops here, so the children are not disposed twice.
    if (disposed()) return;
    // Clicks are detached before the references are dropped, because the view may still hold the
    // buttons as children and a late press must find no handler.
    for (const auto& button : {cancel_, ok_})
        if (button) button->buttonClick(nullptr);
    if (close_) close_->buttonClick(nullptr);
    if (funds_) funds_->dispose();
    funds_.reset();
    headline_.reset();
    // The picture and the funds line are disposed explicitly, while the remaining members just
    // give up their references; the base goes last, after this class has let go of its parts.
    if (picture_) picture_->dispose();
    picture_.reset();
    name_.reset();
    description_.reset();
    price_.reset();
    close_.reset();
    cancel_.reset();
    ok_.reset();
    ProtoPopupController::dispose();
}

}  // namespace zelvo
