/*
 * Lays out the received-gifts window in two stages: the title with the frame, then the list and
 * the send button when createContent is called from outside. Taps and row events leave as this
 * view's own events, so the controller never deals with the list or button directly. removeContent
 * brings the result back by updating the rows of gifts already handled.
 */
#include "gameViews/PopupWindows/gift/GiftReceivedWindowView.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "gameViews/PopupWindows/gift/GiftReceivedWindowModel.h"
#include "gameViews/PopupWindows/gift/components/CollectGiftItemRender.h"
#include "gameViews/PopupWindows/gift/components/GiftsList.h"
#include "storage/gifts/IGift.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/DebugTrace.h"
#include "utils/WeakSelf.h"

namespace zelvo {

void GiftReceivedWindowView::createComponent_Header() {
    title_ = MainTextureUI::createImgByName(MainTextureUI::COLLECT_GIFTS_TITLE);
    if (!title_) return;
    const double backWidth = _background ? _background->width() : ProtoPopupModel::STANDART_WINDOW_WIDTH;
    // The cast drops the fraction to keep the picture on a whole pixel: a free width of 101 gives
    // 50.5, placed at 50.
    title_->x(int((backWidth - title_->width()) / 2));
    title_->y(TITLE_Y);
    title_->touchable(false);
    addChild(title_);
}

void GiftReceivedWindowView::createContent() {
    // A second call would add another list and button over the first, so an existing list ends it,
    // as does a disposed view.
    if (list_ || disposed()) return;
    const double backWidth = _background ? _background->width() : ProtoPopupModel::STANDART_WINDOW_WIDTH;
    IGiftList::GiftList gifts;
    // Window data of another type leaves the list empty; the list and the button are still
    // created.
    if (const auto* data = std::any_cast<GiftReceivedWindowModel::ViewData>(&_windowData)) gifts = data->list;

    list_ = std::make_shared<GiftsList>();
    list_->init();
    list_->resize(LIST_WIDTH, LIST_HEIGHT);
    list_->x(int((backWidth - LIST_WIDTH) / 2));
    list_->y(LIST_Y);
    addChild(list_);
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    // Subscribed before createList fills the list, so no row exists before its collect event has a
    // listener.
    collectListener_ = list_->addEventListener(CollectGiftItemRender::COLLECT, [weak](platform::core::Event& event) {
        if (auto self = weak.lock()) self->dispatchEventWith(COLLECT, false, event.data());
    });
    list_->createList(gifts);
    DebugTrace::write("gifts window: " + std::to_string(list_->getCountItemsInList()) + " rows shown");

    sendButton_ = std::make_shared<BigGoldButton>();
    sendButton_->label(BTN_TITLE_SEND);
    sendButton_->x(int((backWidth - BigGoldButton::WIDTH) / 2));
    // Works out at 110 + 455 + 25 = 590.
    sendButton_->y(LIST_Y + LIST_HEIGHT + BUTTON_GAP);
    sendListener_ = sendButton_->addEventListener(BaseButton::TRIGGERED, whileAlive(*this, [this] { onSendClick(); }));
    addChild(sendButton_);
}

void GiftReceivedWindowView::onSendClick() {
    if (!sendButton_ || !sendButton_->isEnabled()) return;
    // Disabled before the event goes out, so a second tap, even one arriving during the dispatch,
    // stops at the check above.
    sendButton_->isEnabled(false);
    dispatchEventWith(SEND_NEW_GIFT);
}

// Safe to call before createContent, when there is no list yet.
void GiftReceivedWindowView::removeContent(const IGiftList::GiftList& gifts) {
    if (!list_ || gifts.empty()) return;
    list_->removeFromList(gifts);
    for (const auto& gift : gifts)
        if (gift) DebugTrace::write("gifts window: row " + std::to_string(gift->transaction_id()) + " done");
}

void GiftReceivedWindowView::dispose() {
    if (disposed()) return;
    // The listeners come off while the list and button still exist; the pointers are reset only
    // afterwards.
    if (list_ && collectListener_) list_->removeEventListener(collectListener_);
    if (sendButton_ && sendListener_) sendButton_->removeEventListener(sendListener_);
    collectListener_ = sendListener_ = 0;
    if (list_) {
        // Taken off the display before its own dispose, and both before the base class disposes
        // the rest of the window.
        list_->removeFromParent();
        list_->dispose();
    }
    list_.reset();
    sendButton_.reset();
    title_.reset();
    BigWindowView::dispose();
}

}  // namespace zelvo
