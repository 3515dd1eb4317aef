/*
 * Compares percentEncode and encodeParams with the exact text expected of them.
 */
#include <gtest/gtest.h>

#include "platform/net/UrlEncoding.h"

namespace platform::net {
namespace {

TEST(UrlEncoding, EncodesEverythingButUnreservedCharacters) {
    // The string with a zero byte is given its length, 3; without it the text would end after "a".
    const std::pair<std::string, std::string> cases[] = {
        {"plain-Text_1.0~", "plain-Text_1.0~"},
        {"a b", "a%20b"},
        {"a+b=c&d", "a%2Bb%3Dc%26d"},
        {"100%", "100%25"},
        {"/?#[]@!$'()*,;:", "%2F%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B%3A"},
        {"\xC3\xA9\xE2\x82\xAC", "%C3%A9%E2%82%AC"},  // UTF-8 bytes one by one
        {std::string("a\0b", 3), "a%00b"},
        {"", ""},
    };
    for (const auto& [raw, encoded] : cases) EXPECT_EQ(percentEncode(raw), encoded) << raw;
}

TEST(UrlEncoding, JoinsPairsInTheirOrder) {
    EXPECT_EQ(encodeParams({}), "");
    // Pairs are neither sorted nor merged: both z entries stay where they were, and an empty value
    // keeps its "=".
    EXPECT_EQ(encodeParams({{"z", "1"}, {"a", ""}, {"k y", "v&w"}, {"z", "2"}}), "z=1&a=&k%20y=v%26w&z=2");
}

}  // namespace
}  // namespace platform::net
