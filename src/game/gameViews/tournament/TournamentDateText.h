#pragma once

#include <string>

namespace zelvo {

// The pieces of the date line that the tournament windows write for an end time (Unix seconds),
// in the device's local time zone.
namespace TournamentDateText {

// The clock time on a 12-hour clock: "12:05 PM", "12:10 AM", "9:10 AM".
std::string clock(double unixSeconds);
// The English month name, the day without a leading zero and the year: "March 3, 2015".
std::string date(double unixSeconds);
// The zone's offset from UTC at that time in whole hours, a fraction dropped: "(GMT+3)", "(GMT-5)";
// "+" also for UTC itself.
std::string zone(double unixSeconds);
// "at 5:07 PM, March 3, 2015 (GMT+3)": the end date of an ended tournament.
std::string endedAt(double unixSeconds);

}  // namespace TournamentDateText

}  // namespace zelvo
