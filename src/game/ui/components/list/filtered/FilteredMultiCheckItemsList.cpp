/*
 * Treats `checkedItems_`, not the renders' own flags, as the record of what is checked. Taps
 * arrive through the two handlers, which update the list before passing the event on; calls from
 * code change the list and the render without sending an event from the group.
 */
#include "ui/components/list/filtered/FilteredMultiCheckItemsList.h"

#include <algorithm>

namespace zelvo {

bool FilteredMultiCheckItemsList::listed(const std::shared_ptr<IScrollItemRender>& render) const {
    return render && std::find(checkedItems_.begin(), checkedItems_.end(), render) != checkedItems_.end();
}

bool FilteredMultiCheckItemsList::isChecked(int id) {
    auto render = getItemById(id);
    return asCheck(render) && listed(render);
}

void FilteredMultiCheckItemsList::resetCheckedItems() {
    // The renders are moved out first, so the list is already empty while they are unchecked one
    // by one.
    auto listedRenders = std::move(checkedItems_);
    checkedItems_.clear();
    for (const auto& render : listedRenders)
        if (auto* c = asCheck(render)) c->checked(false);
}

void FilteredMultiCheckItemsList::setCheckedItem(int id, bool checked) {
    auto render = getItemById(id);
    auto* c = asCheck(render);
    if (!c) return;
    // Listed before the render is changed: a "checked" sent in response would find it listed and
    // go no further. Setting a listed row again adds no second entry.
    if (checked && !listed(render)) checkedItems_.push_back(render);
    if (!checked) std::erase(checkedItems_, render);
    c->checked(checked);
}

void FilteredMultiCheckItemsList::removeById(int id, bool update) {
    // Done before the base removes the row, while the id still finds it; otherwise the list would
    // keep holding the removed render.
    if (auto render = getItemById(id); listed(render)) {
        std::erase(checkedItems_, render);
        if (auto* c = asCheck(render)) c->checked(false);
    }
    CheckEventsGroup<FilteredItemsList>::removeById(id, update);
}

void FilteredMultiCheckItemsList::onItemCheckHandler(platform::core::Event& event) {
    auto render = renderOf(event);
    if (!render || listed(render)) return;
    checkedItems_.push_back(render);
    passOn(event);
}

void FilteredMultiCheckItemsList::onItemUnCheckHandler(platform::core::Event& event) {
    auto render = renderOf(event);
    // Also ends events that carry no render, as `listed` is false for null.
    if (!listed(render)) return;
    std::erase(checkedItems_, render);
    if (auto* c = asCheck(render)) c->checked(false);
    passOn(event);
}

void FilteredMultiCheckItemsList::dispose() {
    checkedItems_.clear();
    CheckEventsGroup<FilteredItemsList>::dispose();
}

}  // namespace zelvo
