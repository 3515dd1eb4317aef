#pragma once

#include <memory>
#include <vector>

#include "ui/components/list/IScrollItemRender.h"

namespace zelvo {

// Any number of checked rows, kept in the order they were checked.
class IMultiCheckItemsList {
public:
    using Renders = std::vector<std::shared_ptr<IScrollItemRender>>;

    virtual ~IMultiCheckItemsList() = default;
    virtual bool isChecked(int id) = 0;
    virtual const Renders& getCheckedItems() const = 0;
    virtual void resetCheckedItems() = 0;
    virtual void setCheckedItem(int id, bool checked = true) = 0;
};

}  // namespace zelvo
