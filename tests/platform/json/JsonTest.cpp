/*
 * Pins down how JSON values turn into C++ integers, booleans, colours, reals and text, and how a
 * PropertyTable uses such conversions to fill a struct. The first tests call the conversion
 * functions directly on parsed or hand-built values. The table tests then copy JSON objects into
 * Record and Derived, where the same rules show up again as field values. The last test covers
 * parsing, printing and copying of the JSON itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/json/Json.h"
#include "platform/json/Numbers.h"
#include "platform/json/PropertyTable.h"

using namespace platform::json;

TEST(JsonConversion, Integers) {
    struct Case {
        const char* json;
        std::int32_t expected;
    };
    // Fractions are cut toward zero, so 12.9 gives 12 and -1.5 gives -1. Text counts only if all
    // of it is a number, apart from surrounding blanks: "12abc" gives 0, not 12.
    const Case cases[] = {
        {"12.9", 12},        {"-1.5", -1},    {"\"12abc\"", 0},  {"\"42\"", 42},
        {"\" 7 \"", 7},      {"null", 0},     {"true", 1},       {"\"\"", 0},
        {"\"0x10\"", 16},    {"[1]", 0},      {"\"-3.7\"", -3},
        // Beyond 32 bits a number reads as the nearest end of the range, never wrapped.
        {"2147483647", 2147483647},        {"2147483648", 2147483647},          {"4294967297", 2147483647},
        {"1099511627776", 2147483647},     {"9007199254740992", 2147483647},    {"18446744073709551615", 2147483647},
        {"1e10", 2147483647},              {"9007199254740.5", 2147483647},     {"\"9007199254740\"", 2147483647},
        {"-2147483648", -2147483648},      {"-2147483649", -2147483648},        {"-1e300", -2147483648},
        {"-9007199254740992", -2147483648},
    };
    for (const auto& c : cases) EXPECT_EQ(toInt(Json::parse(c.json)), c.expected) << c.json;
}

TEST(JsonConversion, BooleansRealsColoursText) {
    // Text is true whenever it is not empty, whatever it spells; the bare JSON false below is
    // false.
    EXPECT_TRUE(toBool(Json::parse("\"false\"")));
    EXPECT_TRUE(toBool(Json::parse("2")));
    EXPECT_TRUE(toBool(Json::parse("{}")));
    for (const char* f : {"false", "null", "0", "0.0", "\"\""}) EXPECT_FALSE(toBool(Json::parse(f))) << f;

    EXPECT_EQ(toColor(Json("0xFF0000")), 16711680u);
    EXPECT_EQ(toColor(Json(16777215)), 16777215u);
    EXPECT_EQ(toColor(Json(-1)), 0u);
    // One past the largest unsigned 32-bit value ends at the top of the range; wrapping would have
    // given 0.
    EXPECT_EQ(toColor(Json(4294967296LL)), 0xFFFFFFFFu);
    EXPECT_EQ(toColor(Json("0xFFFFFFFF")), 0xFFFFFFFFu);
    // NaN fails every comparison with the bounds, so it needs an answer of its own, here 0.
    EXPECT_EQ(clampInt32(std::nan("")), 0);
    EXPECT_EQ(clampInt32(-INFINITY), INT32_MIN);
    EXPECT_EQ(clampInt64(1e300), INT64_MAX);
    EXPECT_EQ(clampInt64(-1e300), INT64_MIN);
    EXPECT_EQ(clampInt64(9007199254740992.0), 9007199254740992LL);
    EXPECT_EQ(clampInt64(-2.5), -2);
    EXPECT_EQ(clampInt64(std::nan("")), 0);

    Json rec = Json::parse(R"({"n": null, "t": "abc", "x": "2.5", "v": 3.25})");
    EXPECT_EQ(readNumber(rec, "n"), 0.0);               // null -> 0
    EXPECT_TRUE(std::isnan(readNumber(rec, "missing"))); // missing -> NaN
    EXPECT_TRUE(std::isnan(readNumber(rec, "t")));       // no number -> NaN
    EXPECT_EQ(readNumber(rec, "x"), 2.5);
    EXPECT_EQ(readNumber(rec, "v"), 3.25);
    EXPECT_EQ(readNumber(rec, "n", 9.0), 9.0);           // fallback when not set

    EXPECT_EQ(toText(Json(12)), "12");
    EXPECT_EQ(toText(Json(12.0)), "12");
    EXPECT_EQ(toText(Json(0.1)), "0.1");
    EXPECT_EQ(toText(Json(-2.5)), "-2.5");
    EXPECT_EQ(toText(Json("x")), "x");
    EXPECT_EQ(toText(Json(true)), "true");
    EXPECT_FALSE(toOptText(Json(nullptr)).has_value());
}

TEST(JsonConversion, PresentVersusSet) {
    // A key holding null is present but not set, while 0 is a real value and counts as set.
    Json rec = Json::parse(R"({"a": null, "b": 0})");
    EXPECT_TRUE(present(rec, "a"));
    EXPECT_FALSE(isSet(rec, "a"));
    EXPECT_TRUE(isSet(rec, "b"));
    EXPECT_FALSE(present(rec, "c"));
    EXPECT_FALSE(present(Json(nullptr), "a"));
    EXPECT_FALSE(present(Json::array({1}), "a"));
}

namespace {
struct Record {
    std::int32_t user_id = 0;
    std::string authKey;
    double ratio = 0;
    bool flag = false;
    // Filled by the setters only, so it shows the order in which the table called them.
    std::vector<std::string> order;
};

struct Derived : Record {
    std::uint32_t color = 0;
};

// Built once and shared by reference, so a test that needs extra keys copies it first.
const PropertyTable<Record>& recordTable() {
    static const auto t = PropertyTable<Record>()
                              .field("user_id", &Record::user_id)
                              .alias("userId", "user_id")
                              .field("ratio", &Record::ratio)
                              .field("flag", &Record::flag)
                              .setter<std::string>("auth_key", [](Record& r, std::string v) {
                                  r.authKey = std::move(v);
                                  r.order.push_back("auth_key");
                              });
    return t;
}
}  // namespace

TEST(PropertyTable, CopiesKnownKeysInRecordOrderAndIgnoresOthers) {
    Record r;
    PropertyTable<Record> t = recordTable();
    t.setter<std::int32_t>("n", [](Record& rec, std::int32_t) { rec.order.push_back("n"); });
    // The table learned auth_key before n, but the record lists n first, and the calls follow the
    // record. Values are converted on the way: "12.9" reaches user_id through its alias as 12,
    // "false" is non-empty text and so true, and "x" is no number and gives NaN.
    Json rec = Json::parse(R"({"n": 1, "unknown": 5, "auth_key": "k", "userId": "12.9", "flag": "false", "ratio": "x"})");
    t.copy(r, rec);
    EXPECT_EQ(r.order, (std::vector<std::string>{"n", "auth_key"}));
    EXPECT_EQ(r.user_id, 12);
    EXPECT_EQ(r.authKey, "k");
    EXPECT_TRUE(r.flag);
    EXPECT_TRUE(std::isnan(r.ratio));
    EXPECT_FALSE(t.has("unknown"));
    EXPECT_FALSE(t.set(r, "unknown", 1));

    // The base table's entries work on a Derived too, so user_id lands in its Record part.
    auto derived = PropertyTable<Derived>().inherit(recordTable()).field("color", &Derived::color);
    Derived d;
    derived.copy(d, Json::parse(R"({"user_id": 3, "color": "0xFF"})"));
    EXPECT_EQ(d.user_id, 3);
    EXPECT_EQ(d.color, 255u);
}

TEST(JsonText, ParseStringifyAndDeepCopy) {
    std::string err;
    EXPECT_FALSE(parse("{bad", &err).has_value());
    EXPECT_FALSE(err.empty());
    auto v = parse(R"({"b":1,"a":[1,2]})");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(stringify(*v), R"({"b":1,"a":[1,2]})");  // key order kept
    Json copy = deepCopy(*v);
    copy["a"].push_back(3);
    EXPECT_EQ((*v)["a"].size(), 2u);
}
