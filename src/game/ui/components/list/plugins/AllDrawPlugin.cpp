/*
 * Rebuilds the container from scratch on each layout, so dropped rows vanish and child order
 * follows row order.
 */
#include "ui/components/list/plugins/AllDrawPlugin.h"

namespace zelvo {

void AllDrawPlugin::exec(const Renders& renders, platform::display::DisplayObjectContainer& container) {
    container.removeChildren();
    for (std::size_t i = 0; i < renders.size(); ++i) {
        renders[i]->y(double(itemHeight_ + itemPadding_) * double(i));
        container.addChild(renders[i]);
    }
}

}  // namespace zelvo
