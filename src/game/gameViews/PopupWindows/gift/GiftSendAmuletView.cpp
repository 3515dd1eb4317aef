/*
 * Builds the send-talisman window and turns the player's choice of a friend into a send request.
 * Content is made once, either as a login prompt or as the amulet, two friend lists, a filter and
 * the Send button. The lists' check events drive the button's state, while a connector clears the
 * other list so that one friend is selected at a time. Pressing Send locks the button and
 * dispatches an event with the checked row; the lock lasts until isEnable(true) or sendDropped is
 * called. Listeners hold the view weakly, and dispose detaches them before the parts are released.
 */
#include "gameViews/PopupWindows/gift/GiftSendAmuletView.h"

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "gameViews/PopupWindows/gift/GiftSendAmuletModel.h"
#include "gameViews/PopupWindows/gift/SendGiftEvents.h"
#include "gameViews/PopupWindows/gift/components/FriendsLoginPrompt.h"
#include "gameViews/PopupWindows/gift/lists/InGamePlayersList.h"
#include "gameViews/PopupWindows/gift/lists/NotInGamePlayersList.h"
#include "platform/canvas/Fonts.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/FacebookButton.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "ui/components/input/CustomTextInput.h"
#include "ui/components/list/ListConnector.h"
#include "ui/components/list/events/ListEvents.h"
#include "ui/components/list/events/ListItemEvents.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/globals/StorePackage.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;

namespace {

// Vertical positions follow from the heights above them, so changing one means checking its
// neighbours. The picture ends at 92 + 78 = 170, just above the name at 172; the in-game list ends
// at 232 + 80 = 312, 10 above its separator; the invitable list ends at 368 + 150 = 518, 20 above
// Send.
constexpr double TITLE_Y = 20;
constexpr double AMULET_Y = 92;
constexpr double AMULET_SIZE = 78;
constexpr double NAME_Y = 172;
constexpr double SEPARATOR_1_Y = 198;
constexpr double IN_GAME_HEADING_Y = 204;
constexpr double IN_GAME_Y = 232;
constexpr double SEPARATOR_2_Y = 322;
constexpr double NOT_IN_GAME_HEADING_Y = 332;
constexpr double FILTER_WIDTH = 200;
constexpr double FILTER_HEIGHT = 30;
constexpr double NOT_IN_GAME_Y = 368;
constexpr double SEND_Y = 538;

// Without a facade the player counts as not logged in, so the window shows the prompt.
bool hasToken() {
    const auto* facade = FacebookConnect::ofApplication();
    return facade && !facade->access_token().empty();
}

}  // namespace

std::string GiftSendAmuletView::heading(const std::string& label, int count) {
    std::string text = label;
    const auto at = text.find("{num}");
    // The 5 is the length of "{num}", so the two must change together. "Players ({num})" with 3
    // becomes "Players (3)"; a label without the mark is returned unchanged.
    if (at != std::string::npos) text.replace(at, 5, std::to_string(count));
    return text;
}

double GiftSendAmuletView::windowWidth() const {
    // The standard width stands in while there is no background, so that centring has a value to
    // work with.
    return _background ? _background->width() : ProtoPopupModel::STANDART_WINDOW_WIDTH;
}

void GiftSendAmuletView::createComponent_Header() {
    title_ = MainTextureUI::createImgByName(MainTextureUI::SEND_TALISMAN_TITLE);
    // Without the picture the window simply has no title; title_ stays null.
    if (!title_) return;
    title_->touchable(false);
    title_->x((windowWidth() - title_->width()) / 2);
    title_->y(TITLE_Y);
    addChild(title_);
}

void GiftSendAmuletView::createContent() {
    if (built_ || disposed()) return;
    // Set before the token check, so a later call does not add the lists on top of a login prompt.
    built_ = true;
    if (!hasToken()) {
        createLoginPrompt();
        return;
    }
    GiftSendAmuletModel::ViewData data;
    // Data of another type leaves the defaults: the window is still built, with no picture loaded
    // and an empty name.
    if (const auto* given = std::any_cast<GiftSendAmuletModel::ViewData>(&_windowData)) data = *given;
    const double width = windowWidth();

    amuletPicture_ = std::make_shared<ExternalResourceImage>();
    amuletPicture_->scaledWidth(AMULET_SIZE);
    amuletPicture_->scaledHeight(AMULET_SIZE);
    amuletPicture_->touchable(false);
    amuletPicture_->x((width - AMULET_SIZE) / 2);
    amuletPicture_->y(AMULET_Y);
    addChild(amuletPicture_);
    if (data.amulet && data.amulet->image()) amuletPicture_->init(*data.amulet->image());

    // The field spans the whole window and centres its text, so it needs no x of its own.
    amuletName_ = std::make_shared<GpuTextField>(width, 22, "",
                                                 platform::canvas::Fonts::ARIAL, 16, 0xFFFFFF);
    amuletName_->bold(true);
    amuletName_->hAlign(platform::canvas::TextAlign::Center);
    amuletName_->autoScale(false);
    amuletName_->touchable(false);
    amuletName_->y(NAME_Y);
    StringUtils::fitText(amuletName_.get(), data.amulet ? data.amulet->name().value_or("") : "");
    addChild(amuletName_);

    createLists();

    send_ = std::make_shared<BigGoldButton>();
    send_->label(SEND_BUTTON);
    // The label is set and the button validated before its width is read, because the centred x
    // depends on that width.
    send_->validate();
    send_->x((width - send_->width()) / 2);
    send_->y(SEND_Y);
    send_->isEnabled(false);
    // The view owns the button, so a strong pointer in the button's callbacks would form a cycle
    // and keep both alive.
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    // A view that is already gone answers false.
    send_->externalFullscreenCondition([weak] {
        auto self = std::static_pointer_cast<GiftSendAmuletView>(weak.lock());
        return self && self->checkCheckedItemFS();
    });
    send_->addEventListener(BaseButton::TRIGGERED, [weak] {
        auto self = std::static_pointer_cast<GiftSendAmuletView>(weak.lock());
        if (self && !self->disposed()) self->onSendGiftClick();
    });
    addChild(send_);
}

void GiftSendAmuletView::createLoginPrompt() {
    auto made = FriendsLoginPrompt::add(*this, windowWidth());
    // The button is kept as a member so that dispose can remove its listener.
    prompt_ = std::move(made.prompt);
    login_ = std::move(made.button);
}

std::shared_ptr<platform::display::Scale9Image> GiftSendAmuletView::addSeparator(double y) {
    auto line = MainTextureUI::Scale9ImageByName(MainTextureUI::POPUP_LINE_SEPARATOR);
    // A missing line graphic leaves only a gap; nothing else is placed relative to the separator
    // object.
    if (!line) return nullptr;
    line->touchable(false);
    line->width(LIST_WIDTH);
    line->x(LIST_X);
    line->y(y);
    addChild(line);
    return line;
}

std::shared_ptr<GpuTextField> GiftSendAmuletView::addHeading(const std::string& text, double y) {
    // The width leaves room for the filter on the same row: 610 - 200 - 10 = 400, so a heading
    // starting at 142 ends at 542 and the filter begins at 552.
    auto field = std::make_shared<GpuTextField>(LIST_WIDTH - FILTER_WIDTH - 10, 24, text, platform::canvas::Fonts::ARIAL, 16,
                                                0xFFFFFF);
    field->hAlign(platform::canvas::TextAlign::Left);
    field->autoScale(false);
    field->touchable(false);
    field->x(LIST_X);
    field->y(y);
    addChild(field);
    return field;
}

void GiftSendAmuletView::createLists() {
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    const auto self = [weak] { return std::static_pointer_cast<GiftSendAmuletView>(weak.lock()); };

    separator1_ = addSeparator(SEPARATOR_1_Y);
    inGameHeading_ = addHeading(heading(IN_GAME_PLAYERS_LABEL, 0), IN_GAME_HEADING_Y);
    inGameList_ = std::make_shared<InGamePlayersList>();
    inGameList_->source(InGamePlayersList::friendsInGame());
    inGameList_->init();
    inGameList_->resize(LIST_WIDTH, IN_GAME_HEIGHT);
    inGameList_->x(LIST_X);
    inGameList_->y(IN_GAME_Y);
    addChild(inGameList_);
    // The heading was made with 0 because the count is known only once the list has its source and
    // is initialised.
    inGameHeading_->text(heading(IN_GAME_PLAYERS_LABEL, inGameList_->getCountItemsInList()));
    inGameChecked_ = inGameList_->addEventListener(ListItemEvents::CHECKED, [self] {
        if (auto view = self(); view && !view->disposed()) view->updateSendGiftState();
    });

    separator2_ = addSeparator(SEPARATOR_2_Y);
    notInGameHeading_ = addHeading(heading(NOT_IN_GAME_PLAYERS_LABEL, 0), NOT_IN_GAME_HEADING_Y);
    filter_ = std::make_shared<CustomTextInput>();
    filter_->setSize(FILTER_WIDTH, FILTER_HEIGHT);
    filter_->changeTimeFilter(FILTER_DELAY);
    filter_->x(LIST_X + LIST_WIDTH - FILTER_WIDTH);
    // Centres the 30-high input on the 24-high heading: 332 - (30 - 24) / 2 = 329.
    filter_->y(NOT_IN_GAME_HEADING_Y - (FILTER_HEIGHT - 24) / 2);
    filter_->addEventListener(CustomTextInput::CHANGE_WITH_TIMER, [self] {
        if (auto view = self(); view && !view->disposed()) view->onFilter();
    });
    addChild(filter_);

    notInGameList_ = std::make_shared<NotInGamePlayersList>();
    // Attached before init and resize below, so a content update raised during either still
    // reaches the heading. Send does not exist yet at that point, which updateSendGiftState allows
    // for.
    notInGameUpdated_ = notInGameList_->addEventListener(ListEvents::LIST_CONTENT_UPDATED, [self](platform::core::Event& e) {
        auto view = self();
        if (!view || view->disposed()) return;
        if (const auto* count = e.dataAs<int>(); count && view->notInGameHeading_)
            view->notInGameHeading_->text(heading(NOT_IN_GAME_PLAYERS_LABEL, *count));
        // Recomputed even when the event carries no count, since the changed content may no longer
        // hold the checked row.
        view->updateSendGiftState();
    });
    notInGameChecked_ = notInGameList_->addEventListener(ListItemEvents::CHECKED, [self] {
        if (auto view = self(); view && !view->disposed()) view->updateSendGiftState();
    });
    notInGameList_->x(LIST_X);
    notInGameList_->y(NOT_IN_GAME_Y);
    addChild(notInGameList_);
    notInGameList_->init();
    notInGameList_->resize(LIST_WIDTH, NOT_IN_GAME_HEIGHT);

    // One selection across both lists.
    connector_ = std::make_shared<ListConnector>();
    // Weak pointers keep one list's listener from holding the other list alive.
    std::weak_ptr<NotInGamePlayersList> weakNotIn = notInGameList_;
    std::weak_ptr<InGamePlayersList> weakIn = inGameList_;
    connector_->register_(inGameList_, ListItemEvents::CHECKED, [weakNotIn](platform::core::Event&) {
        if (auto list = weakNotIn.lock(); list && !list->disposed()) list->resetCheckedItems();
    });
    connector_->register_(notInGameList_, ListItemEvents::CHECKED, [weakIn](platform::core::Event&) {
        if (auto list = weakIn.lock(); list && !list->disposed()) list->resetCheckedItems();
    });
}

void GiftSendAmuletView::onFilter() {
    // Runs on the input's timed change event, not directly on each keystroke; the list then
    // reports its new content through LIST_CONTENT_UPDATED, which refreshes the heading.
    if (notInGameList_ && filter_) notInGameList_->itemFilter(filter_->text());
}

void GiftSendAmuletView::updateSendGiftState() {
    // A send on its way keeps the button disabled until its result.
    if (sending_ || !send_) return;
    const bool selected = (inGameList_ && inGameList_->getCheckedItem()) || (notInGameList_ && notInGameList_->getCheckedItem());
    // Either list is enough. When neither has a checked row, Send is disabled again.
    send_->isEnabled(selected);
}

void GiftSendAmuletView::isEnable(bool value) {
    // Passing false leaves sending_ as it is, which lets onSendGiftClick raise the flag and then
    // disable the button through this same method.
    if (value) sending_ = false;
    if (send_) send_->isEnabled(value);
}

bool GiftSendAmuletView::checkCheckedItemFS() const {
    if (inGameList_) {
        // A checked in-game row decides the answer alone. An online friend, or one missing from
        // the storage, gives false, matching the model's road that goes straight to the server
        // without a game request.
        if (const auto row = inGameList_->getCheckedItem()) {
            const auto player =
                GameStorage::getInstance().playerStorage()->getPlayerById(pj::readInt(row->viewDataObject(), "user_id"));
            return player && !player->isOnline();
        }
    }
    return notInGameList_ && notInGameList_->getCheckedItem() != nullptr;
}

void GiftSendAmuletView::onSendGiftClick() {
    // Holds the view until the method returns, since a handler of the dispatched event may close
    // the window and drop the other references.
    auto keep = std::static_pointer_cast<GiftSendAmuletView>(shared_from_this());
    if (const auto row = inGameList_ ? inGameList_->getCheckedItem() : nullptr) {
        // The flag and the disabled state must be set before the dispatch: the model can report a
        // failure at once, and the isEnable(true) that follows would otherwise be overwritten,
        // leaving Send locked.
        sending_ = true;
        isEnable(false);
        SendGiftEvents event(SendGiftEvents::SEND_REQUEST, false, row);
        dispatchEvent(event);
        return;
    }
    // Reached only when no in-game friend is checked. With no row in either list nothing is
    // dispatched and the button keeps its state.
    if (const auto row = notInGameList_ ? notInGameList_->getCheckedItem() : nullptr) {
        sending_ = true;
        isEnable(false);
        SendGiftEvents event(SendGiftEvents::SEND_REQUEST_NOT_IN_GAME, false, row);
        dispatchEvent(event);
    }
}

void GiftSendAmuletView::dispose() {
    // A second call stops here, before the base class is disposed again.
    if (disposed()) return;
    if (send_) {
        send_->removeEventListeners(BaseButton::TRIGGERED);
        // Drops the callback that asks this view for its selection, as the lists it reads are
        // about to go.
        send_->externalFullscreenCondition(nullptr);
    }
    if (login_) login_->removeEventListeners(BaseButton::TRIGGERED);
    if (filter_) filter_->removeEventListeners(CustomTextInput::CHANGE_WITH_TIMER);
    // The connector lets go of the lists while they still exist; afterwards the pointers are reset
    // and there would be nothing to unregister.
    if (connector_) {
        if (inGameList_) connector_->unregisterList(inGameList_);
        if (notInGameList_) connector_->unregisterList(notInGameList_);
    }
    connector_.reset();
    if (inGameList_) {
        // The view's own listeners come off before the list is disposed, so events raised while it
        // shuts down do not reach the view.
        inGameList_->removeEventListener(inGameChecked_);
        inGameList_->dispose();
    }
    if (notInGameList_) {
        notInGameList_->removeEventListener(notInGameChecked_);
        notInGameList_->removeEventListener(notInGameUpdated_);
        notInGameList_->dispose();
    }
    if (filter_) filter_->dispose();
    if (send_) send_->dispose();
    if (amuletPicture_) amuletPicture_->dispose();
    inGameChecked_ = notInGameChecked_ = notInGameUpdated_ = 0;
    title_.reset();
    amuletPicture_.reset();
    amuletName_.reset();
    separator1_.reset();
    separator2_.reset();
    inGameHeading_.reset();
    notInGameHeading_.reset();
    inGameList_.reset();
    notInGameList_.reset();
    filter_.reset();
    send_.reset();
    prompt_.reset();
    login_.reset();
    // The base class goes last, after the view has released the parts it added.
    BigWindowView::dispose();
}

}  // namespace zelvo
