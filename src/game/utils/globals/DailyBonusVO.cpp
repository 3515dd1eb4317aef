/*
 * Reads a daily bonus from a JSON object through a table that pairs keys with members. The table
 * starts from the horoscope bonus's own table, so the inherited keys are listed in one place and
 * this class adds its own. The label texts are in the table too, while the friends list goes
 * through its setter.
 */
#include "utils/globals/DailyBonusVO.h"

namespace zelvo {

// Runs once this class's members hold their defaults, so a virtual call made from here reaches its
// own copyFields; one made in a base constructor would not.
DailyBonusVO::DailyBonusVO(const Json& object) { newValues(object); }

const platform::json::PropertyTable<DailyBonusVO>& DailyBonusVO::properties() {
    static const auto table =
        platform::json::PropertyTable<DailyBonusVO>()
            .inherit(HoroscopeVO::properties())
            .field("daily", &DailyBonusVO::daily_)
            .field("day_in_row", &DailyBonusVO::day_in_row_)
            .field("day_in_row_bonus_amount", &DailyBonusVO::day_in_row_bonus_amount_)
            .field("tomorrow_in_row", &DailyBonusVO::tomorrow_in_row_)
            .field("friends_amount", &DailyBonusVO::friends_amount_)
            .field("friends_bonus_amount", &DailyBonusVO::friends_bonus_amount_)
            .setter<Json>("friendsInfo", [](DailyBonusVO& b, const Json& v) { b.friendsInfo(v); })
            .field("_LABEL_HOROSCOPE_BONUS", &DailyBonusVO::_LABEL_HOROSCOPE_BONUS)
            .field("_LABEL_BONUS", &DailyBonusVO::_LABEL_BONUS)
            .field("_LABEL_DAY_IN_THE_ROW_BONUS", &DailyBonusVO::_LABEL_DAY_IN_THE_ROW_BONUS)
            .field("_LABEL_TOMORROW_BONUS", &DailyBonusVO::_LABEL_TOMORROW_BONUS)
            .field("_LABEL_FRIEND_BONUS", &DailyBonusVO::_LABEL_FRIEND_BONUS)
            .field("_LABEL_TOTAL", &DailyBonusVO::_LABEL_TOTAL);
    return table;
}

void DailyBonusVO::friendsInfo(const Json& value) {
    // Cleared before the type test, so a value that is no array also drops the friends of an
    // earlier read.
    friendsInfo_.clear();
    if (value.is_array()) friendsInfo_.assign(value.begin(), value.end());
}

}  // namespace zelvo
