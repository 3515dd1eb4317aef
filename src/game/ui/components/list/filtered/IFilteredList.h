#pragma once

#include <string>

namespace zelvo {

// A list whose rows can be filtered by a text.
class IFilteredList {
public:
    virtual ~IFilteredList() = default;
    virtual const std::string& itemFilter() const = 0;
    virtual void itemFilter(const std::string& value) = 0;
};

}  // namespace zelvo
