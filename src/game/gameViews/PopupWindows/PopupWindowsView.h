#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

// The popup layer: the popups' views in opening order and, beneath the topmost one, the dim layer.
class PopupWindowsView : public platform::display::Sprite {
public:
    // The dim covers the 1100 x 724 design area with a pixel to spare on each side.
    static constexpr double DARK_WIDTH = 1102;
    static constexpr double DARK_HEIGHT = 726;

    // The dim layer, made (fully opaque, below every other child) when first asked for.
    const std::shared_ptr<platform::display::DisplayObject>& createDarkRect();
    const std::shared_ptr<platform::display::DisplayObject>& darkRect() const { return darkRect_; }
    // Takes the dim out of the layer and forgets it.
    void removeDarkRect();
    // When the dim exists and the layer holds more than one child, puts the dim directly under the
    // topmost child.
    void darkRectMoveUp();
    // Puts the dim directly under the given child of the layer.
    void darkRectMoveUnder(const platform::display::DisplayObject* child);

    void dispose() override;

private:
    std::shared_ptr<platform::display::DisplayObject> darkRect_;
};

}  // namespace zelvo
