#pragma once

#include <memory>

#include "platform/controls/ScrollContainer.h"
#include "ui/components/list/IScrollGroupList.h"

namespace zelvo {

// The scroll container of a list: the controls package's container holding the item group.
class IScrollContainer : public platform::controls::ScrollContainer {
public:
    virtual void itemsContainer(std::shared_ptr<IScrollGroupList> group) = 0;
    virtual const std::shared_ptr<IScrollGroupList>& itemsContainer() const = 0;
};

}  // namespace zelvo
