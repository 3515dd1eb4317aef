#pragma once

#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

// One row of a list. It is made, given its record, then built; it copies what it shows into its
// view data, so the record itself is not kept. Its place (x, y) and whether it is in the
// display are the layout plugin's business.
class IScrollItemRender : public platform::display::Sprite {
public:
    virtual int id() const = 0;
    // Builds the row's display; called once, after `parseData`.
    virtual void init() = 0;
    virtual void parseData(const platform::json::Json& record) = 0;
    // The row index the group gave the render when adding it.
    virtual int position() const = 0;
    virtual void position(int value) = 0;
    virtual const platform::json::Json& viewDataObject() const = 0;
};

}  // namespace zelvo
