#pragma once

namespace zelvo {

// Events of one row, sent by a check render when a tap changes its state; the render is the
// data. Groups and lists pass them on unchanged.
class ListItemEvents {
public:
    static constexpr const char* CHECKED = "checked";
    static constexpr const char* UNCHECKED = "unchecked";
};

}  // namespace zelvo
