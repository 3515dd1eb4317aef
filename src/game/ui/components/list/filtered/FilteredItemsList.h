#pragma once

#include <string>

#include "ui/components/list/BaseItemGroupList.h"
#include "ui/components/list/filtered/IFilteredItemList.h"

namespace zelvo {

// An item group with a text filter: while the filter text is not empty it shows only the renders
// whose view data under `itemFilterKey` ("title" unless set) contains it, ignoring case, and
// reports their count and height. A changed filter puts the content back to the top (position 1)
// and dispatches "list_content_updated" before laying out. A row added while a filter is set
// joins the shown rows when it passes the same test.
class FilteredItemsList : public BaseItemGroupList, public IFilteredItemList {
public:
    const std::string& itemFilter() const override { return itemFilter_; }
    void itemFilter(const std::string& value) override;
    const std::string& itemFilterKey() const override { return itemFilterKey_; }
    void itemFilterKey(const std::string& value) override { itemFilterKey_ = value; }
    const Renders& filteredItems() const { return filteredItems_; }

    int getCountItems() const override;
    std::shared_ptr<IScrollItemRender> addItem(const platform::json::Json& record, int position = -1,
                                               bool update = true) override;
    void removeById(int id, bool update = true) override;
    void draw() override;
    void dispose() override;

protected:
    double reportedHeight() const override { return double(getCountItems()) * itemHeight_; }
    // Whether a render passes the filter.
    bool passes(const IScrollItemRender& render) const;
    void rebuildFilteredItems();

    std::string itemFilter_;
    std::string itemFilterKey_ = "title";
    bool filterActivated_ = false;
    Renders filteredItems_;
};

}  // namespace zelvo
