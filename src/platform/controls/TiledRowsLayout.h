#pragma once

#include "platform/controls/TiledLayout.h"

namespace platform::controls {

// Tiles in rows, left to right, wrapping downwards: `requestedColumnCount` to a row, or as many
// as fit into the view's width (0).
class TiledRowsLayout : public TiledLayout {
public:
    TiledRowsLayout() : TiledLayout(true) {}
    int requestedColumnCount() const { return requested_; }
    void requestedColumnCount(int n) { requested_ = std::max(0, n); }
};

}  // namespace platform::controls
