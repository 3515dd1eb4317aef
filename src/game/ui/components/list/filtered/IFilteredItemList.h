#pragma once

#include <string>

namespace zelvo {

// An item group that shows only the renders whose view data under `itemFilterKey` contains the
// filter text (ignoring case).
class IFilteredItemList {
public:
    virtual ~IFilteredItemList() = default;
    virtual const std::string& itemFilter() const = 0;
    virtual void itemFilter(const std::string& value) = 0;
    virtual const std::string& itemFilterKey() const = 0;
    virtual void itemFilterKey(const std::string& value) = 0;
};

}  // namespace zelvo
