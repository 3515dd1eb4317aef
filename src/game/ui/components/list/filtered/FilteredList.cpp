/*
 * Hands the filter text down to the group and hears its update event on the way back. The event
 * comes from within the group's filter change, before the group lays out its rows.
 */
#include "ui/components/list/filtered/FilteredList.h"

#include "ui/components/list/events/ListEvents.h"
#include "ui/components/list/filtered/FilteredItemsList.h"

namespace zelvo {

void FilteredList::itemFilter(const std::string& value) {
    if (value == itemFilter_) return;
    // Stored before the group is told, so listeners of the resulting event read the new text.
    // Without a filterable group the text is just kept.
    itemFilter_ = value;
    if (auto* group = dynamic_cast<IFilteredItemList*>(scrollGroupList_.get())) group->itemFilter(value);
}

std::shared_ptr<IScrollGroupList> FilteredList::createScrollGroupList() { return std::make_shared<FilteredItemsList>(); }

void FilteredList::setupEvents() {
    BaseList::setupEvents();
    updatedListener_ = scrollGroupList_->addEventListener(ListEvents::LIST_CONTENT_UPDATED, [this] { onListUpdated(); });
}

void FilteredList::removeEvents() {
    if (updatedListener_ && scrollGroupList_) scrollGroupList_->removeEventListener(updatedListener_);
    // Zero means not listening, so a repeated call skips the removal.
    updatedListener_ = 0;
    BaseList::removeEvents();
}

void FilteredList::onListUpdated() {
    if (!scrollContainer_ || !scrollGroupList_) return;
    // The group's height follows its shown rows: 3 rows of 40 report 120. The container is
    // measured anew before the scroll position is set.
    scrollContainer_->readjustLayout();
    scrollContainer_->verticalScrollPosition(1);
    dispatchEventWith(ListEvents::LIST_CONTENT_UPDATED, false, scrollGroupList_->getCountItems());
}

void FilteredList::dispose() {
    if (disposed()) return;
    removeEvents();
    BaseList::dispose();
}

}  // namespace zelvo
