/*
 * Forwards the check calls to the group and has both row events passed on from the list. No
 * checked state is kept here.
 */
#include "ui/components/list/filtered/FilteredMultiCheckList.h"

#include "ui/components/list/events/ListItemEvents.h"

namespace zelvo {

FilteredMultiCheckList::FilteredMultiCheckList()
    : CheckEventsList<FilteredList>({ListItemEvents::CHECKED, ListItemEvents::UNCHECKED}) {}

IMultiCheckItemsList* FilteredMultiCheckList::multiGroup() const {
    // Null both when there is no group and when the group does not support multiple checks; the
    // callers then do nothing or answer as if no row were checked.
    return dynamic_cast<IMultiCheckItemsList*>(scrollGroupList_.get());
}

bool FilteredMultiCheckList::isChecked(int id) {
    auto* group = multiGroup();
    return group && group->isChecked(id);
}

const FilteredMultiCheckList::Renders& FilteredMultiCheckList::getCheckedItems() const {
    // Static, because the method returns a reference that must outlive the call.
    static const Renders none;
    auto* group = multiGroup();
    return group ? group->getCheckedItems() : none;
}

void FilteredMultiCheckList::resetCheckedItems() {
    if (auto* group = multiGroup()) group->resetCheckedItems();
}

void FilteredMultiCheckList::setCheckedItem(int id, bool checked) {
    if (auto* group = multiGroup()) group->setCheckedItem(id, checked);
}

}  // namespace zelvo
