#pragma once

#include <map>
#include <memory>

#include "platform/controls/Control.h"
#include "platform/controls/Layout.h"
#include "platform/core/EventDispatcher.h"

namespace platform::controls {

// A container whose children a layout places: again whenever a child is added or removed, or
// a child control reports a new size. Without an explicit size the group is as large as the
// layout's content (padding included); an explicit size is the view the layout fills. Without
// a layout the children stay where they are.
class LayoutGroup : public Control {
public:
    LayoutGroup();
    ~LayoutGroup() override;

    const std::shared_ptr<Layout>& layout() const { return layout_; }
    void layout(std::shared_ptr<Layout> l);

    void dispose() override;

protected:
    void draw() override;
    Point measure() override;

private:
    Point runLayout();
    void watch(DisplayObject* child);
    void unwatch(DisplayObject* child);

    std::shared_ptr<Layout> layout_;
    std::map<DisplayObject*, core::ListenerId> watched_;
};

}  // namespace platform::controls
