/*
 * Keeps one process-wide list of weakly held display objects and switches their visibility
 * together. Adding, removing, hiding and showing first drop the entries whose control is gone,
 * while the count only skips them.
 */
#include "utils/wrappers/ScrollTextControls.h"

#include <algorithm>

namespace zelvo {

ScrollTextControls& ScrollTextControls::getInstance() {
    static ScrollTextControls instance;
    return instance;
}

void ScrollTextControls::prune() {
    controls_.erase(std::remove_if(controls_.begin(), controls_.end(), [](const auto& w) { return w.expired(); }),
                    controls_.end());
}

void ScrollTextControls::register_(const std::shared_ptr<platform::display::DisplayObject>& control) {
    if (!control) return;
    prune();
    // Controls are compared by identity, so registering one twice leaves a single entry and one
    // unregister is enough.
    for (const auto& w : controls_)
        if (w.lock() == control) return;
    controls_.push_back(control);
}

void ScrollTextControls::unregister(const std::shared_ptr<platform::display::DisplayObject>& control) {
    prune();
    controls_.erase(std::remove_if(controls_.begin(), controls_.end(), [&](const auto& w) { return w.lock() == control; }),
                    controls_.end());
}

void ScrollTextControls::hide() {
    prune();
    for (const auto& w : controls_)
        if (auto c = w.lock()) c->visible(false);
}

// Calls are not counted: one show undoes several hides, and it also makes visible a control that
// was already invisible before the hide.
void ScrollTextControls::show() {
    prune();
    for (const auto& w : controls_)
        if (auto c = w.lock()) c->visible(true);
}

std::size_t ScrollTextControls::length() const {
    return static_cast<std::size_t>(std::count_if(controls_.begin(), controls_.end(), [](const auto& w) { return !w.expired(); }));
}

}  // namespace zelvo
