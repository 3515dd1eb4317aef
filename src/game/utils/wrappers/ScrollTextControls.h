#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace zelvo {

// The scrolling texts that popups would not cover (they are drawn by the native text engine):
// the popup manager hides them while a popup is open and shows them again afterwards.
class ScrollTextControls {
public:
    static ScrollTextControls& getInstance();

    ScrollTextControls(const ScrollTextControls&) = delete;
    ScrollTextControls& operator=(const ScrollTextControls&) = delete;

    // Adds a control that is not listed yet / removes a listed one. Controls are held weakly: one
    // that goes away unregistered is forgotten.
    void register_(const std::shared_ptr<platform::display::DisplayObject>& control);
    void unregister(const std::shared_ptr<platform::display::DisplayObject>& control);
    // Makes every listed control invisible / visible.
    void hide();
    void show();

    std::size_t length() const;

private:
    ScrollTextControls() = default;
    void prune();

    std::vector<std::weak_ptr<platform::display::DisplayObject>> controls_;
};

}  // namespace zelvo
