#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "utils/globals/HoroscopeVO.h"

namespace zelvo {

// The start bonus of kind "daily": the bonus of a day's first login, with the days in a row, the
// friends that count and the texts of its window's rows. A key of a label's name replaces its
// default; the placeholders are filled by the readers below.
class DailyBonusVO : public HoroscopeVO {
public:
    explicit DailyBonusVO(const Json& object = nullptr);

    std::int32_t daily() const { return daily_; }
    void daily(std::int32_t value) { daily_ = value; }
    std::int32_t day_in_row() const { return day_in_row_; }
    void day_in_row(std::int32_t value) { day_in_row_ = value; }
    std::int32_t day_in_row_bonus_amount() const { return day_in_row_bonus_amount_; }
    void day_in_row_bonus_amount(std::int32_t value) { day_in_row_bonus_amount_ = value; }
    std::int32_t tomorrow_in_row() const { return tomorrow_in_row_; }
    void tomorrow_in_row(std::int32_t value) { tomorrow_in_row_ = value; }
    std::int32_t friends_amount() const { return friends_amount_; }
    void friends_amount(std::int32_t value) { friends_amount_ = value; }
    std::int32_t friends_bonus_amount() const { return friends_bonus_amount_; }
    void friends_bonus_amount(std::int32_t value) { friends_bonus_amount_ = value; }
    // The friends that count, each an object whose "avatar" is the address of the friend's
    // picture; a value that is no list gives none.
    const std::vector<Json>& friendsInfo() const { return friendsInfo_; }
    void friendsInfo(const Json& value);

    std::string _LABEL_HOROSCOPE_BONUS = "Horoscope bonus";
    std::string _LABEL_BONUS = "Bonus";
    std::string _LABEL_DAY_IN_THE_ROW_BONUS = "Days in the row bonus ({day})";
    std::string _LABEL_TOMORROW_BONUS = "Tomorrow you'll get {coins} coins";
    std::string _LABEL_FRIEND_BONUS = "Friends bonus ({count})";
    std::string _LABEL_TOTAL = "Total";

    // The rows' titles as the window shows them.
    const std::string& firstRowLabel() const { return isHoroscopeExist() ? _LABEL_HOROSCOPE_BONUS : _LABEL_BONUS; }
    std::string dayInTheRowLabel() const { return fillLabel(_LABEL_DAY_IN_THE_ROW_BONUS, "{day}", day_in_row_); }
    std::string tomorrowLabel() const { return fillLabel(_LABEL_TOMORROW_BONUS, "{coins}", tomorrow_in_row_); }
    std::string friendLabel() const { return fillLabel(_LABEL_FRIEND_BONUS, "{count}", friends_amount_); }

    static const platform::json::PropertyTable<DailyBonusVO>& properties();

protected:
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    std::int32_t daily_ = 0;
    std::int32_t day_in_row_ = 0;
    std::int32_t day_in_row_bonus_amount_ = 0;
    std::int32_t tomorrow_in_row_ = 0;
    std::int32_t friends_amount_ = 0;
    std::int32_t friends_bonus_amount_ = 0;
    std::vector<Json> friendsInfo_;
};

}  // namespace zelvo
