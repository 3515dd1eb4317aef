/*
 * Builds the date line from small pieces that each convert the Unix time through `local`, so they
 * agree on the device's time zone. The wording is fixed English and does not follow the device's
 * locale.
 */
#include "gameViews/tournament/TournamentDateText.h"

#include <cmath>
#include <ctime>

namespace zelvo::TournamentDateText {

namespace {

constexpr const char* MONTHS[] = {"January", "February", "March",     "April",   "May",      "June",
                                  "July",    "August",   "September", "October", "November", "December"};

// The local broken-down time of a Unix time; a time the C library cannot convert reads as 0.
std::tm local(double unixSeconds) {
    // Rounds down, so -0.5 falls in second -1; NaN and infinity read as 0.
    const std::time_t t = std::isfinite(unixSeconds) ? static_cast<std::time_t>(std::floor(unixSeconds)) : 0;
    std::tm parts{};
    if (!localtime_r(&t, &parts)) {
        const std::time_t zero = 0;
        localtime_r(&zero, &parts);
    }
    return parts;
}

}  // namespace

std::string clock(double unixSeconds) {
    const std::tm parts = local(unixSeconds);
    const int h = parts.tm_hour;
    // Hours 0 and 12 both show as 12, and 13 shows as 1; 0:05 gives "12:05 AM".
    const int shown = (h == 0 || h == 12) ? 12 : (h > 12 ? h - 12 : h);
    const int m = parts.tm_min;
    return std::to_string(shown) + ":" + (m < 10 ? "0" : "") + std::to_string(m) + (h < 12 ? " AM" : " PM");
}

std::string date(double unixSeconds) {
    const std::tm parts = local(unixSeconds);
    const int month = parts.tm_mon >= 0 && parts.tm_mon < 12 ? parts.tm_mon : 0;
    // `tm_year` counts from 1900, so 115 gives 2015.
    return std::string(MONTHS[month]) + " " + std::to_string(parts.tm_mday) + ", " + std::to_string(parts.tm_year + 1900);
}

std::string zone(double unixSeconds) {
    const long offset = local(unixSeconds).tm_gmtoff;
    // The sign is taken off before dividing and written separately: 19800 seconds gives 5,
    // "(GMT+5)".
    const long hours = (offset < 0 ? -offset : offset) / 3600;
    return std::string("(GMT") + (offset < 0 ? "-" : "+") + std::to_string(hours) + ")";
}

std::string endedAt(double unixSeconds) {
    return "at " + clock(unixSeconds) + ", " + date(unixSeconds) + " " + zone(unixSeconds);
}

}  // namespace zelvo::TournamentDateText
