/*
 * Sets the contract by which screens size a list, give it records and reach its container and
 * group.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/json/Json.h"
#include "ui/components/list/IScrollContainer.h"
#include "ui/components/list/IScrollGroupList.h"

namespace zelvo {

// A list: a sprite owning its scroll container and item group.
class IBaseList : public platform::display::Sprite {
public:
    using Records = std::vector<platform::json::Json>;

    // In BaseList, the default of -1 leaves that side of the container unchanged.
    virtual void resize(double width = -1, double height = -1) = 0;
    virtual const std::shared_ptr<IScrollGroupList>& scrollGroupList() const = 0;
    virtual const std::shared_ptr<IScrollContainer>& scrollContainer() const = 0;
    virtual const Records& source() const = 0;
    // BaseList only stores the records here; rows appear when they are filled in.
    virtual void source(Records records) = 0;
    // BaseList counts the group's rows, not the source records, and gives 0 before init.
    virtual int getCountItemsInList() const = 0;
};

}  // namespace zelvo
