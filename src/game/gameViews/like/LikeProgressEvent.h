#pragma once

namespace zelvo {

// The event types of the like-and-share widget.
struct LikeProgressEvent {
    // Model to controller: the start-up check is done.
    static constexpr const char* INITIALIZED = "initialized";
    // Model to view: `isPageFan` was set after the check.
    static constexpr const char* UPDATE_LIKE = "update_like";
    // View to controller: Like, or Share, was pressed.
    static constexpr const char* TOUCH_LIKE = "like";
    static constexpr const char* TOUCH_SHARE = "share";
    // Declared; nothing sends them.
    static constexpr const char* COMPLETED = "completed";
    static constexpr const char* UPDATE_SHARE = "update_share";
};

}  // namespace zelvo
