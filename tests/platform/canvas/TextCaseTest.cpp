// Lower and upper case by the Unicode rules, and the ASCII-only fallback for text that is not UTF-8.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/canvas/TextCase.h"

namespace platform::canvas {
namespace {

TEST(TextCase, LowersLatinCyrillicAndGreekAndLeavesTheRest) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"Anna JOAN bob", "anna joan bob"},
        {"АННА Иванова", "анна иванова"},
        {"ΣΟΦΙΑ", "σοφια"},
        {"O'Neil-Smith 42 ☺", "o'neil-smith 42 ☺"},
        {std::string("AB\xff\xfe" "C"), std::string("ab\xff\xfe" "c")},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(toLowerCase(in), out) << in;
}

TEST(TextCase, RaisesByTheSameRules) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"Join Tournament", "JOIN TOURNAMENT"},
        {"анна", "АННА"},
        {std::string("ab\xff" "c"), std::string("AB\xff" "C")},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(toUpperCase(in), out) << in;
}

}  // namespace
}  // namespace platform::canvas
