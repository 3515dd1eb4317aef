/*
 * Runs text cutting and number grouping through tables of inputs and expected strings, then checks
 * that cloned JSON trees share no nodes. Both table loops use non-fatal expectations, so a failing
 * row prints its input and the later rows still run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/ObjectUtils.h"
#include "utils/string/StringUtils.h"

using zelvo::StringUtils;

// The limit includes the length of the "more" text, even for a text shorter than the limit: 18
// letters against 20 are cut, as 20 less three dots leaves room for 17. With 13 symbols, ten code
// points stay in front of the dots.
TEST(StringUtils, CutString) {
    struct Case {
        std::string value;
        int symbols;
        std::string more;
        std::string expected;
    };
    const std::string seventeen = "abcdefghijklmnopq";
    const std::vector<Case> cases = {
        {seventeen, 20, "...", seventeen},
        {seventeen + "r", 20, "...", seventeen + "..."},
        {"", 20, "...", ""},
        {"Åsa Öberg-Nyström", 13, "...", "Åsa Öberg-..."},           // code points, not bytes
        {"", 3, "...", ""},                                           // symbols = L: only an empty text fits
        {"Zoë", 3, "...", "..."},
        {"Юлия Ивановна", 2, "...", "Юл"},                            // fewer symbols than the "more" text
        {"abcdef", 4, "", "abcd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::cutString(c.value, c.symbols, c.more), c.expected) << c.value << " / " << c.symbols;
}

// Precision 0 drops the fraction (1234.99 gives 1,234), while precision 2 rounds it (1.999 gives
// 2.00). The sign is no digit of a group, so -999 gets no delimiter, and a group of 0 turns
// grouping off. The row with 2147483648.0 * 4 goes beyond 32 bits.
TEST(StringUtils, NumberDelimiter) {
    struct Case {
        double num;
        std::string delimiter;
        int group, precision;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {1234567, ",", 3, 0, "1,234,567"},
        {1000, ",", 3, 0, "1,000"},
        {999, ",", 3, 0, "999"},
        {0, ",", 3, 0, "0"},
        {-1234, ",", 3, 0, "-1,234"},
        {-999, ",", 3, 0, "-999"},
        {1234.99, ",", 3, 0, "1,234"},
        {2147483648.0 * 4, " ", 3, 0, "8 589 934 592"},
        {123456, ".", 2, 0, "12.34.56"},
        {1234.5, ",", 3, 2, "1,234.50"},
        {1.999, ",", 3, 2, "2.00"},
        {1234, ",", 0, 0, "1234"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StringUtils::numberDelimiter(c.num, c.delimiter, c.group, c.precision), c.expected) << c.num;
}

TEST(ObjectUtils, ClonesAreIndependent) {
    auto record = platform::json::Json::parse(R"({"user":{"name":"a","list":[1,{"x":2}]},"n":null})");
    auto one = zelvo::ObjectUtils::clone(record);
    auto two = zelvo::ObjectUtils::clone(record);
    // The write goes through two objects and an array, so a copy of the top level alone would let
    // the 3 show up in the other trees.
    one["user"]["list"][1]["x"] = 3;
    EXPECT_EQ(two["user"]["list"][1]["x"], 2);
    EXPECT_EQ(record["user"]["list"][1]["x"], 2);
    EXPECT_EQ(two, record);
}
