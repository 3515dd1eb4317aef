#include "platform/controls/LayoutGroup.h"

#include <utility>
#include <vector>

namespace platform::controls {

LayoutGroup::LayoutGroup() {
    touchable(true);
    // "added" and "removed" bubble: the group hears its own children's (and ignores deeper ones).
    addEventListener(ADDED, [this](core::Event& e) {
        auto* child = dynamic_cast<DisplayObject*>(e.target());
        if (!child || child->parent() != this) return;
        watch(child);
        invalidate();
    });
    addEventListener(REMOVED, [this](core::Event& e) {
        auto* child = dynamic_cast<DisplayObject*>(e.target());
        if (!child || child->parent() != this) return;
        unwatch(child);
        invalidate();
    });
}

// Children held elsewhere may outlive the group: they must not call back into it.
LayoutGroup::~LayoutGroup() {
    for (auto& [child, id] : watched_) child->removeEventListener(RESIZE, id);
}

void LayoutGroup::watch(DisplayObject* child) {
    if (watched_.count(child)) return;
    watched_[child] = child->addEventListener(RESIZE, [this] { invalidate(); });
}

void LayoutGroup::unwatch(DisplayObject* child) {
    auto it = watched_.find(child);
    if (it == watched_.end()) return;
    child->removeEventListener(RESIZE, it->second);
    watched_.erase(it);
}

void LayoutGroup::layout(std::shared_ptr<Layout> l) {
    layout_ = std::move(l);
    invalidate();
}

Point LayoutGroup::runLayout() {
    std::vector<DisplayObject*> items;
    items.reserve(children().size());
    for (const auto& child : children()) {
        if (auto* c = dynamic_cast<Control*>(child.get())) c->validate();
        items.push_back(child.get());
    }
    if (!layout_) {
        Rectangle b = DisplayObjectContainer::getBounds(this);
        return {std::max(0.0, b.right()), std::max(0.0, b.bottom())};
    }
    return layout_->layout(items, explicitWidth(), explicitHeight());
}

Point LayoutGroup::measure() { return runLayout(); }

void LayoutGroup::draw() {
    // The measure already placed the children when the group has no explicit size.
    if (!std::isnan(explicitWidth()) && !std::isnan(explicitHeight())) runLayout();
}

void LayoutGroup::dispose() {
    for (auto& [child, id] : watched_) child->removeEventListener(RESIZE, id);
    watched_.clear();
    Control::dispose();
}

}  // namespace platform::controls
