/*
 * The access a list has to its group's checked row: SingleCheckForwarding finds it by
 * dynamic_cast, and SingleCheckGroup carries it out.
 */
#pragma once

#include <memory>

#include "ui/components/list/IScrollItemRender.h"

namespace zelvo {

// At most one checked row.
class ISingleCheckItemsList {
public:
    virtual ~ISingleCheckItemsList() = default;
    virtual std::shared_ptr<IScrollItemRender> getCheckedItem() const = 0;
    virtual void resetCheckedItems() = 0;
    virtual void setCheckedItem(int id, bool checked = true) = 0;
};

}  // namespace zelvo
