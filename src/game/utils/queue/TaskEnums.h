#pragma once

namespace zelvo {

// The names of the tasks of the end-of-spin queue.
struct TaskEnums {
    static constexpr const char* GOOD_ZELVO_AMULET_NOTIFICATION = "GOOD_ZELVO_AMULET_NOTIFICATION";
    static constexpr const char* GOOD_ZELVO_AMULET_ACTIVATE = "GOOD_ZELVO_AMULET_ACTIVATE";
    static constexpr const char* UPDATE_FRIEND_POSITION = "UPDATE_FRIEND_POSITION";
    static constexpr const char* GIFT_RECEIVED = "GIFT_RECEIVED";
    static constexpr const char* DAILY_BONUS = "DAILY_BONUS";
    static constexpr const char* FULLSCREEN = "FULLSCREEN";
};

}  // namespace zelvo
