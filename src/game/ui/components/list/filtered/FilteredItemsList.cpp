/*
 * Keeps `filteredItems_` as the passing part of `items_`, in the same row order, and lets `draw`
 * choose which of the two the plugin lays out. While the filter is empty the full list is counted
 * and drawn, whatever `filteredItems_` holds.
 */
#include "ui/components/list/filtered/FilteredItemsList.h"

#include <algorithm>

#include "platform/canvas/TextCase.h"
#include "ui/components/list/events/ListEvents.h"

namespace zelvo {

namespace pj = platform::json;

bool FilteredItemsList::passes(const IScrollItemRender& render) const {
    const pj::Json* value = pj::find(render.viewDataObject(), itemFilterKey_);
    using platform::canvas::toLowerCase;
    // A row without the key never passes. Filter "AN" finds "Banana": both are lowered, and "an"
    // is found at index 1.
    return value && toLowerCase(pj::toText(*value)).find(toLowerCase(itemFilter_)) != std::string::npos;
}

void FilteredItemsList::rebuildFilteredItems() {
    filteredItems_.clear();
    for (const auto& render : items_)
        if (passes(*render)) filteredItems_.push_back(render);
}

void FilteredItemsList::itemFilter(const std::string& value) {
    if (value == itemFilter_) return;
    itemFilter_ = value;
    // Rebuilt before the event, since its listeners ask for the new count and height.
    rebuildFilteredItems();
    currentContentPoint_.y = 1;
    if (positionPlugin_) positionPlugin_->contentYPosition(1);
    dispatchEventWith(ListEvents::LIST_CONTENT_UPDATED);
    draw();
}

int FilteredItemsList::getCountItems() const {
    return itemFilter_.empty() ? int(items_.size()) : int(filteredItems_.size());
}

std::shared_ptr<IScrollItemRender> FilteredItemsList::addItem(const pj::Json& record, int position, bool update) {
    // Layout is held back until the filtered rows are up to date.
    auto render = BaseItemGroupList::addItem(record, position, false);
    if (!render) return nullptr;
    if (!itemFilter_.empty() && passes(*render)) {
        // With 5 rows after adding, position 4 is the last and can be appended; position 2 needs a
        // rebuild to keep row order.
        if (render->position() == int(items_.size()) - 1)
            filteredItems_.push_back(render);
        else
            rebuildFilteredItems();
    }
    if (update) draw();
    return render;
}

void FilteredItemsList::removeById(int id, bool update) {
    // Must come before the base call, while the id still finds the render.
    if (auto render = getItemById(id)) std::erase(filteredItems_, render);
    BaseItemGroupList::removeById(id, update);
}

void FilteredItemsList::draw() {
    if (!positionPlugin_) return;
    if (!itemFilter_.empty()) {
        // Rows shown earlier may no longer pass, so all are taken out before the passing ones are
        // placed.
        positionPlugin_->clear();
        positionPlugin_->exec(filteredItems_, *this);
        filterActivated_ = true;
    } else if (!items_.empty()) {
        // Needed just for the first full layout after a filter was dropped.
        if (filterActivated_) positionPlugin_->clear();
        positionPlugin_->exec(items_, *this);
        filterActivated_ = false;
    } else {
        clearDisplay();
        filterActivated_ = false;
    }
    freeRemoved();
}

void FilteredItemsList::dispose() {
    filteredItems_.clear();
    BaseItemGroupList::dispose();
}

}  // namespace zelvo
