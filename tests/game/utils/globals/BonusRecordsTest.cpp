// The start-bonus records: their fields, their window's label templates and the placeholder rule.
#include <gtest/gtest.h>

#include <string>

#include "storage/amulet/AmuletVO.h"
#include "utils/globals/DailyBonusVO.h"
#include "utils/globals/WelcomeBonusVO.h"

namespace zelvo {
namespace {

// A record without zodiac_id gets the plain "Bonus" title, and the numbers are filled into the
// default label templates. The unknown key is ignored.
TEST(DailyBonusVO, RowsTakeTheirValuesAndTheHoroscopeDecidesTheFirstTitle) {
    DailyBonusVO plain(Json::parse(R"({"name_bonus":"daily","day_in_row":4,"tomorrow_in_row":600,
        "friends_amount":2,"friendsInfo":[{"avatar":"a.png"},{"avatar":"b.png"}],"unknown":1})"));
    EXPECT_FALSE(plain.isHoroscopeExist());
    EXPECT_EQ(plain.firstRowLabel(), "Bonus");
    EXPECT_EQ(plain.dayInTheRowLabel(), "Days in the row bonus (4)");
    EXPECT_EQ(plain.tomorrowLabel(), "Tomorrow you'll get 600 coins");
    EXPECT_EQ(plain.friendLabel(), "Friends bonus (2)");
    ASSERT_EQ(plain.friendsInfo().size(), 2u);
    EXPECT_EQ(plain.friendsInfo()[1]["avatar"], "b.png");
    EXPECT_EQ(plain.x5_package(), nullptr) << "no offer without the key";
    EXPECT_EQ(plain._LABEL_TOTAL, "Total");

    // zodiac_id -1 is no horoscope, 0 is the first sign.
    EXPECT_FALSE(DailyBonusVO(Json::parse(R"({"zodiac_id":-1})")).isHoroscopeExist());
    // A template in the record replaces the default label, here _LABEL_TOTAL. An object in place
    // of the friendsInfo list gives an empty list rather than an error.
    DailyBonusVO sign(Json::parse(R"({"zodiac_id":0,"daily":150,"_LABEL_TOTAL":"All together",
        "x5_package":{"id":701,"best_value":1},"friendsInfo":{"a":1}})"));
    EXPECT_TRUE(sign.isHoroscopeExist());
    EXPECT_EQ(sign.firstRowLabel(), "Horoscope bonus");
    EXPECT_EQ(sign.daily(), 150);
    EXPECT_EQ(sign._LABEL_TOTAL, "All together");
    ASSERT_TRUE(sign.x5_package());
    EXPECT_EQ(sign.x5_package()->id(), 701);
    EXPECT_TRUE(sign.friendsInfo().empty()) << "friends that are no list";
}

TEST(WelcomeBonusVO, TheSignIsQuotedOrLeftOutAndTheTalismanIsAlwaysAnAmulet) {
    struct Case {
        const char* title;
        const char* label;
    };
    // An empty title removes only the placeholder, so the spaces on both sides of it stay and the
    // label has two in a row. A given title is put in quotes.
    for (const Case& c : {Case{"", "Special  bonus"}, Case{"Leo", "Special \"Leo\" bonus"}}) {
        SCOPED_TRACE(c.title);
        WelcomeBonusVO bonus(Json{{"name_bonus", "welcome"}, {"zodiac_title", c.title}});
        EXPECT_EQ(bonus.specialBonusLabel(), c.label);
    }
    WelcomeBonusVO none(Json::parse(R"({"amulet":null,"silver_bonus":500,"special_bonus":100})"));
    ASSERT_TRUE(none.amulet()) << "a null talisman is an empty amulet";
    EXPECT_EQ(none.amulet()->id(), 0);
    EXPECT_EQ(none.silver_bonus(), 500);
    // A missing key differs from a null one: without "amulet" the pointer stays null, while a null
    // value gives an amulet with id 0.
    EXPECT_EQ(WelcomeBonusVO(Json::object()).amulet(), nullptr);
    WelcomeBonusVO given(Json::parse(R"({"amulet":{"id":21,"name":"Luck"},"_LABEL_FREE_AMULET":"Gift"})"));
    EXPECT_EQ(given.amulet()->id(), 21);
    EXPECT_EQ(given._LABEL_FREE_AMULET, "Gift");
    EXPECT_EQ(given._LABEL_WELCOME_BONUS, "Welcome bonus");
}

// The value is put in as plain digits, with its minus sign if it has one, and a template without
// the placeholder comes back unchanged.
TEST(HoroscopeVO, APlaceholderIsReplacedAtItsFirstOccurrenceOnly) {
    EXPECT_EQ(HoroscopeVO::fillLabel("{day} and {day}", "{day}", 4), "4 and {day}");
    EXPECT_EQ(HoroscopeVO::fillLabel("no placeholder", "{day}", 4), "no placeholder");
    EXPECT_EQ(HoroscopeVO::fillLabel("{coins}", "{coins}", -600), "-600");
    // The quotes come from fillSign, not from the template, and the second placeholder stays as
    // text.
    EXPECT_EQ(HoroscopeVO::fillSign("{sign}{sign}", "Leo"), "\"Leo\"{sign}");
    // A template that arrives in the record follows the same rule: with day 3, "{day}/{day}"
    // becomes "3/{day}".
    DailyBonusVO twice(Json::parse(R"({"_LABEL_DAY_IN_THE_ROW_BONUS":"{day}/{day}","day_in_row":3})"));
    EXPECT_EQ(twice.dayInTheRowLabel(), "3/{day}");
}

}  // namespace
}  // namespace zelvo
