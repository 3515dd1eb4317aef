#pragma once

#include <string>

#include "ui/components/list/BaseList.h"
#include "ui/components/list/filtered/IFilteredList.h"

namespace zelvo {

// A list whose group is a filtered group: the filter text goes to the group, and when the group
// tells that its content changed the list measures the container again, puts it back to the top
// (position 1) and dispatches "list_content_updated" with the shown row count (int).
class FilteredList : public BaseList, public IFilteredList {
public:
    const std::string& itemFilter() const override { return itemFilter_; }
    void itemFilter(const std::string& value) override;

    // Also run by subclasses once they loaded their records.
    virtual void onListUpdated();

    void dispose() override;

protected:
    std::shared_ptr<IScrollGroupList> createScrollGroupList() override;
    void setupEvents() override;
    void removeEvents() override;

    std::string itemFilter_;

private:
    platform::core::ListenerId updatedListener_ = 0;
};

}  // namespace zelvo
