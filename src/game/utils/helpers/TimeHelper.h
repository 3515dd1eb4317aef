#pragma once

#include <string>

namespace zelvo {

// Time-left texts of amulets, tournaments, sales and countdowns, from a span in seconds.
// A negative or non-numeric span reads as 0 (callers stop their countdowns at 0).
class TimeHelper {
public:
    // "45 sec left", "2 min left" (one more than the whole minutes), "26 hr left" (one more than
    // the whole hours); with `prefix` false only the number.
    static std::string getTimeLeft(double timeLeftInSeconds = 0, bool prefix = true);
    // "[DD:][HH:]MM:SS", every part at least two digits; days are whole days, and when they are
    // shown the hours are those within the day.
    static std::string getFullTimeLeft(double timeLeftInSeconds = 0);
    // Fills the first "{time}" with the whole hours, minutes or seconds and the first "{sufix}"
    // with "hr.", "min." or "sec.".
    static std::string getTimeLeftByTemplate(double timeLeftInSeconds = 0, const std::string& templ = "");
};

}  // namespace zelvo
