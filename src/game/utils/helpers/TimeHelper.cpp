/*
 * Turns a span in seconds into display text. All three formatters first pass the span through
 * split, which bounds it and breaks it into whole units, and then choose which units to show.
 */
#include "utils/helpers/TimeHelper.h"

#include <cmath>
#include <cstdint>

namespace zelvo {

namespace {
// Hours and days are totals, not remainders: 93784 seconds give 4 seconds, 3 minutes, 26 hours and
// 1 day.
struct Split {
    std::int64_t seconds;  // within the minute
    std::int64_t minutes;  // within the hour
    std::int64_t hours;    // all of them
    std::int64_t days;     // all of them
};

Split split(double t) {
    if (!(t > 0)) t = 0;  // negative and NaN
    // Bounds huge and infinite spans before the cast, since converting a double outside the int64
    // range is undefined.
    if (t > 9.0e15) t = 9.0e15;
    const auto whole = static_cast<std::int64_t>(std::floor(t));
    return {whole % 60, (whole / 60) % 60, whole / 3600, whole / 86400};
}

std::string twoDigits(std::int64_t v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Leaves the text unchanged when the marker is absent.
void replaceFirst(std::string& text, const std::string& what, const std::string& with) {
    auto at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
}
}  // namespace

std::string TimeHelper::getTimeLeft(double timeLeftInSeconds, bool prefix) {
    const Split s = split(timeLeftInSeconds);
    std::string number;
    const char* words;
    if (s.hours >= 1) {
        // Exactly 3600 seconds therefore read "2 hr left", while 59 seconds stay "59 sec left"
        // because seconds are not raised.
        number = std::to_string(s.hours + 1);
        words = " hr left";
    } else if (s.minutes >= 1) {
        number = std::to_string(s.minutes + 1);
        words = " min left";
    } else {
        number = std::to_string(s.seconds);
        words = " sec left";
    }
    return prefix ? number + words : number;
}

std::string TimeHelper::getFullTimeLeft(double timeLeftInSeconds) {
    const Split s = split(timeLeftInSeconds);
    std::string text;
    if (s.days > 0) text += twoDigits(s.days) + ":";
    const std::int64_t hours = s.days > 0 ? s.hours % 24 : s.hours;
    // Once days are shown, zero hours are written too, so 86405 gives "01:00:00:05"; without days
    // they are dropped, and 65 gives "01:05".
    if (s.days > 0 || hours > 0) text += twoDigits(hours) + ":";
    return text + twoDigits(s.minutes) + ":" + twoDigits(s.seconds);
}

std::string TimeHelper::getTimeLeftByTemplate(double timeLeftInSeconds, const std::string& templ) {
    const Split s = split(timeLeftInSeconds);
    std::string text = templ;
    std::int64_t value;
    const char* sufix;
    if (s.hours >= 1) {
        // Whole units are not raised here as in getTimeLeft: 7384 seconds with "{time} {sufix}"
        // give "2 hr.".
        value = s.hours;
        sufix = "hr.";
    } else if (s.minutes >= 1) {
        value = s.minutes;
        sufix = "min.";
    } else {
        value = s.seconds;
        sufix = "sec.";
    }
    replaceFirst(text, "{time}", std::to_string(value));
    replaceFirst(text, "{sufix}", sufix);
    return text;
}

}  // namespace zelvo
