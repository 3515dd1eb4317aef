/*
 * Holds four integers that are filled from JSON or set one by one. Both spellings of an accessor
 * work on one field, so a value written through either is read through both. A later newValues
 * overwrites just the fields whose keys it carries.
 */
#pragma once

#include <cstdint>

#include "utils/globals/ProtoGlobalVars.h"

namespace zelvo {

// The player's place on each score board, 0 while there is none; each under two names.
class Places : public ProtoGlobalVars {
public:
    // Without an argument the JSON is null, so the copy changes nothing and the places stay 0.
    explicit Places(const Json& object = nullptr);

    std::int32_t by_day() const { return by_day_; }
    void by_day(std::int32_t value) { by_day_ = value; }
    std::int32_t byDay() const { return by_day_; }
    void byDay(std::int32_t value) { by_day_ = value; }
    std::int32_t by_weekly() const { return by_weekly_; }
    void by_weekly(std::int32_t value) { by_weekly_ = value; }
    // The capital L is part of the name here and in the JSON key "byWeekLy".
    std::int32_t byWeekLy() const { return by_weekly_; }
    void byWeekLy(std::int32_t value) { by_weekly_ = value; }
    std::int32_t by_all_time() const { return by_all_time_; }
    void by_all_time(std::int32_t value) { by_all_time_ = value; }
    std::int32_t byAllTime() const { return by_all_time_; }
    void byAllTime(std::int32_t value) { by_all_time_ = value; }
    std::int32_t by_friends_list() const { return by_friends_list_; }
    void by_friends_list(std::int32_t value) { by_friends_list_ = value; }
    std::int32_t byFriendsList() const { return by_friends_list_; }
    void byFriendsList(std::int32_t value) { by_friends_list_ = value; }

    // Being a member, it may take pointers to the private fields below.
    static const platform::json::PropertyTable<Places>& properties();

protected:
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    std::int32_t by_day_ = 0;
    std::int32_t by_weekly_ = 0;
    std::int32_t by_all_time_ = 0;
    std::int32_t by_friends_list_ = 0;
};

}  // namespace zelvo
