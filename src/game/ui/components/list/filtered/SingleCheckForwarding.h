#pragma once

#include <memory>

#include "ui/components/list/events/ListItemEvents.h"
#include "ui/components/list/filtered/CheckEventsList.h"
#include "ui/components/list/filtered/ISingleCheckItemsList.h"

namespace zelvo {

// The single-check lists on top of their list `Base`: they pass "checked" on, and hand the three
// check operations to their group when it is a single-check group (otherwise none and nothing).
template <class Base, class Interface>
class SingleCheckForwarding : public CheckEventsList<Base>, public Interface {
public:
    SingleCheckForwarding() : CheckEventsList<Base>({ListItemEvents::CHECKED}) {}

    std::shared_ptr<IScrollItemRender> getCheckedItem() const override {
        auto* group = singleGroup();
        return group ? group->getCheckedItem() : nullptr;
    }
    void resetCheckedItems() override {
        if (auto* group = singleGroup()) group->resetCheckedItems();
    }
    void setCheckedItem(int id, bool checked = true) override {
        if (auto* group = singleGroup()) group->setCheckedItem(id, checked);
    }

private:
    ISingleCheckItemsList* singleGroup() const { return dynamic_cast<ISingleCheckItemsList*>(this->scrollGroupList_.get()); }
};

}  // namespace zelvo
