/*
 * Registers which JSON keys fill the four place fields and runs that copy at construction.
 */
#include "utils/globals/Places.h"

namespace zelvo {

Places::Places(const Json& object) { newValues(object); }

const platform::json::PropertyTable<Places>& Places::properties() {
    // If an object carries both spellings of a key, both write the same field, and the one later
    // in the object's key order stays.
    static const auto table = platform::json::PropertyTable<Places>()
                                  .field("by_day", &Places::by_day_)
                                  .alias("byDay", "by_day")
                                  .field("by_weekly", &Places::by_weekly_)
                                  .alias("byWeekLy", "by_weekly")
                                  .field("by_all_time", &Places::by_all_time_)
                                  .alias("byAllTime", "by_all_time")
                                  .field("by_friends_list", &Places::by_friends_list_)
                                  .alias("byFriendsList", "by_friends_list");
    return table;
}

}  // namespace zelvo
