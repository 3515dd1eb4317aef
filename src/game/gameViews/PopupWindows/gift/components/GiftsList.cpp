/*
 * Shows the received gifts as rows and lets the window act on them by transaction id. createList
 * turns the gifts into small records and gives the row group both the records and the gifts, so
 * that a row can find its gift by index. A row's "collect" travels from the row through the group
 * to this list, which sends it on under its own name. After collecting, removeFromList reaches the
 * same rows through rowOf.
 */
#include "gameViews/PopupWindows/gift/components/GiftsList.h"

#include "gameViews/PopupWindows/gift/components/CollectGiftItemRender.h"
#include "gameViews/PopupWindows/gift/components/GiftCollectScrollContainer.h"
#include "gameViews/PopupWindows/gift/components/GiftsItemsGroup.h"
#include "storage/gifts/IGift.h"

namespace zelvo {

namespace pj = platform::json;

std::shared_ptr<IScrollContainer> GiftsList::createScrollContainer() {
    auto container = std::make_shared<GiftCollectScrollContainer>();
    container->horizontalScrollPolicy(platform::controls::ScrollPolicy::Off);
    return container;
}

std::shared_ptr<IScrollGroupList> GiftsList::createScrollGroupList() { return std::make_shared<GiftsItemsGroup>(); }

void GiftsList::configureScrollGroupList() {
    // Has to match the key createList writes, since rowOf finds rows by it.
    scrollGroupList_->idFieldName("transaction_id");
    scrollGroupList_->itemHeight(ITEM_HEIGHT);
    scrollGroupList_->itemWidth(ITEM_WIDTH);
    BaseList::configureScrollGroupList();
}

void GiftsList::setupEvents() {
    BaseList::setupEvents();
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    collectListener_ = scrollGroupList_->addEventListener(CollectGiftItemRender::COLLECT, [weak](platform::core::Event& event) {
        if (auto self = weak.lock()) self->dispatchEventWith(CollectGiftItemRender::COLLECT, false, event.data());
    });
}

void GiftsList::removeEvents() {
    // Zero stands for no listener; resetting the id makes a repeated call skip the removal.
    if (collectListener_ && scrollGroupList_) scrollGroupList_->removeEventListener(collectListener_);
    collectListener_ = 0;
    BaseList::removeEvents();
}

void GiftsList::createList(const IGiftList::GiftList& gifts) {
    Records records;
    for (std::size_t i = 0; i < gifts.size(); ++i) {
        if (!gifts[i]) continue;
        // The index counts skipped empty entries too, because it points into the full gift list:
        // for gift, empty, gift the records carry 0 and 2.
        records.push_back(pj::Json{{"transaction_id", gifts[i]->transaction_id()},
                                   {"type", gifts[i]->type()},
                                   {GiftsItemsGroup::GIFT_INDEX, int(i)}});
    }
    source(std::move(records));
    // The group needs the gifts before fillData, as createNewItem looks each record's index up in
    // them.
    if (auto group = std::dynamic_pointer_cast<GiftsItemsGroup>(scrollGroupList_)) group->gifts(gifts);
    if (!gifts.empty()) fillData();
}

std::shared_ptr<CollectGiftItemRender> GiftsList::rowOf(int transactionId) const {
    if (!scrollGroupList_) return nullptr;
    return std::dynamic_pointer_cast<CollectGiftItemRender>(scrollGroupList_->getItemById(transactionId));
}

void GiftsList::removeFromList(const IGiftList::GiftList& gifts) {
    for (const auto& gift : gifts) {
        if (!gift) continue;
        // A gift without a row, such as one never listed, is passed over.
        if (auto row = rowOf(gift->transaction_id())) row->destroyAnimated();
    }
    if (scrollContainer_) scrollContainer_->readjustLayout();
}

void GiftsList::dispose() {
    if (disposed()) return;
    removeEvents();
    BaseList::dispose();
}

}  // namespace zelvo
