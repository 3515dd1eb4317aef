#pragma once

#include "platform/controls/TiledLayout.h"

namespace platform::controls {

// Tiles in columns, top to bottom, wrapping rightwards: `requestedRowCount` to a column, or as
// many as fit into the view's height (0).
class TiledColumnsLayout : public TiledLayout {
public:
    TiledColumnsLayout() : TiledLayout(false) {}
    int requestedRowCount() const { return requested_; }
    void requestedRowCount(int n) { requested_ = std::max(0, n); }
};

}  // namespace platform::controls
