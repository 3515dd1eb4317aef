#pragma once

#include <memory>

#include "ui/components/list/IScrollItemRender.h"

namespace zelvo {

// A list with at most one checked row.
class ISingleCheckList {
public:
    virtual ~ISingleCheckList() = default;
    virtual std::shared_ptr<IScrollItemRender> getCheckedItem() const = 0;
    virtual void resetCheckedItems() = 0;
    virtual void setCheckedItem(int id, bool checked = true) = 0;
};

}  // namespace zelvo
