#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "ui/components/list/IScrollItemRender.h"

namespace zelvo {

// The layout of an item group: places the rows it is given and decides which of them are
// children of the group.
class IListPluginRender {
public:
    using Renders = std::vector<std::shared_ptr<IScrollItemRender>>;

    virtual ~IListPluginRender() = default;
    // Takes every render the plugin placed out of the display, without freeing it.
    virtual void clear() = 0;
    // Lets go of what the plugin holds; the renders belong to the group.
    virtual void dispose() = 0;
    // Frames of a newly shown row's fade-in; 0: none.
    virtual int showAlphaFrames() const = 0;
    virtual void showAlphaFrames(int value) = 0;
    virtual int visibleHeight() const = 0;
    virtual void visibleHeight(int value) = 0;
    // Gap added to the row height and the cell width.
    virtual int itemPadding() const = 0;
    virtual void itemPadding(int value) = 0;
    virtual int itemHeight() const = 0;
    virtual void itemHeight(int value) = 0;
    virtual int itemWidth() const = 0;
    virtual void itemWidth(int value) = 0;
    // How far the content is scrolled down, in px.
    virtual double contentYPosition() const = 0;
    virtual void contentYPosition(double value) = 0;
    // Lays out the renders (in row order) in the container.
    virtual void exec(const Renders& renders, platform::display::DisplayObjectContainer& container) = 0;
};

}  // namespace zelvo
