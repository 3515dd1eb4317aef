/*
 * Checks the texts made from a number of seconds in three forms: an amount with its unit, a clock
 * text, and a caller's template. One table feeds the same seconds to each form, so a row shows how
 * they differ. A second test covers how the placeholders of a template are replaced.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/helpers/TimeHelper.h"

using zelvo::TimeHelper;

TEST(TimeHelper, TimeTexts) {
    struct Case {
        double seconds;
        std::string left, number, full, templ;  // templ with "{time} {sufix}"
    };
    const double hour = 3600, day = 86400;
    // From a minute up, getTimeLeft gives the full units plus one while the template gives the
    // full units: 600 s is 600/60 = 10, so "11 min" against "10 min.". Seconds are cut, not raised
    // (45.9 gives 45), and a negative time reads as 0. The clock text gains hours at 3600 s and
    // days at 86400 s.
    const std::vector<Case> cases = {
        {0, "0 sec left", "0", "00:00", "0 sec."},
        {45, "45 sec left", "45", "00:45", "45 sec."},
        {45.9, "45 sec left", "45", "00:45", "45 sec."},
        {59, "59 sec left", "59", "00:59", "59 sec."},
        {60, "2 min left", "2", "01:00", "1 min."},
        {600, "11 min left", "11", "10:00", "10 min."},
        {hour - 1, "60 min left", "60", "59:59", "59 min."},
        {hour, "2 hr left", "2", "01:00:00", "1 hr."},
        {hour + 61, "2 hr left", "2", "01:01:01", "1 hr."},
        {2.5 * hour, "3 hr left", "3", "02:30:00", "2 hr."},
        {day - 1, "24 hr left", "24", "23:59:59", "23 hr."},
        {25 * hour, "26 hr left", "26", "01:01:00:00", "25 hr."},
        {2 * day, "49 hr left", "49", "02:00:00:00", "48 hr."},
        {31 * day, "745 hr left", "745", "31:00:00:00", "744 hr."},
        {-5, "0 sec left", "0", "00:00", "0 sec."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeHelper::getTimeLeft(c.seconds), c.left) << c.seconds;
        EXPECT_EQ(TimeHelper::getTimeLeft(c.seconds, false), c.number) << c.seconds;
        EXPECT_EQ(TimeHelper::getFullTimeLeft(c.seconds), c.full) << c.seconds;
        EXPECT_EQ(TimeHelper::getTimeLeftByTemplate(c.seconds, "{time} {sufix}"), c.templ) << c.seconds;
    }
}

TEST(TimeHelper, TemplateReplacesOnlyTheFirstPlaceholders) {
    EXPECT_EQ(TimeHelper::getTimeLeftByTemplate(2.5 * 3600, "{time}{sufix}"), "2hr.");
    EXPECT_EQ(TimeHelper::getTimeLeftByTemplate(45, "{time}{sufix}"), "45sec.");
    EXPECT_EQ(TimeHelper::getTimeLeftByTemplate(45, "{time}/{time} {sufix}{sufix}"), "45/{time} sec.{sufix}");
    EXPECT_EQ(TimeHelper::getTimeLeftByTemplate(45, "no placeholders"), "no placeholders");
}
