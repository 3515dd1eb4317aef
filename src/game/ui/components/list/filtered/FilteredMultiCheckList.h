#pragma once

#include "ui/components/list/filtered/CheckEventsList.h"
#include "ui/components/list/filtered/FilteredList.h"
#include "ui/components/list/filtered/IMultiCheckItemsList.h"

namespace zelvo {

// A filtered list with any number of checked rows: it passes "checked" and "unchecked" on and
// hands its four check operations to its group, a multi-check group made by its screen's
// subclass (with another group they answer none and do nothing).
class FilteredMultiCheckList : public CheckEventsList<FilteredList>, public IMultiCheckItemsList {
public:
    FilteredMultiCheckList();

    bool isChecked(int id) override;
    const Renders& getCheckedItems() const override;
    void resetCheckedItems() override;
    void setCheckedItem(int id, bool checked = true) override;

private:
    IMultiCheckItemsList* multiGroup() const;
};

}  // namespace zelvo
