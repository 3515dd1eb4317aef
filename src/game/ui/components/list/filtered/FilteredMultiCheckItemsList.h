#pragma once

#include "ui/components/list/filtered/CheckEventsGroup.h"
#include "ui/components/list/filtered/FilteredItemsList.h"
#include "ui/components/list/filtered/IMultiCheckItemsList.h"

namespace zelvo {

// A filtered item group with any number of checked rows, listed in the order they were checked,
// each once. A "checked" from a row already listed, or an "unchecked" from one not listed, is
// not passed on.
class FilteredMultiCheckItemsList : public CheckEventsGroup<FilteredItemsList>, public IMultiCheckItemsList {
public:
    using Renders = IMultiCheckItemsList::Renders;

    bool isChecked(int id) override;
    const Renders& getCheckedItems() const override { return checkedItems_; }
    void resetCheckedItems() override;
    void setCheckedItem(int id, bool checked = true) override;
    void removeById(int id, bool update = true) override;
    void dispose() override;

protected:
    void onItemCheckHandler(platform::core::Event& event) override;
    void onItemUnCheckHandler(platform::core::Event& event) override;
    bool listed(const std::shared_ptr<IScrollItemRender>& render) const;

    Renders checkedItems_;
};

}  // namespace zelvo
