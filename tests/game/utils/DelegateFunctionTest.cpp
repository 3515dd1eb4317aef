/*
 * Checks that arguments bound when a delegate is created follow those of its caller, and that a
 * delegate without any simply calls its function.
 */
#include "utils/DelegateFunction.h"

#include <gtest/gtest.h>

#include <string>

namespace zelvo {
namespace {

TEST(DelegateFunctionTest, ExtraArgumentsFollowTheCallersOwn) {
    auto joined = DelegateFunction::create(
        [](const std::string& a, const std::string& b, const std::string& x) { return a + b + x; }, std::string("X"));
    EXPECT_EQ(joined("A", "B"), "ABX");
    auto noExtra = DelegateFunction::create([](int a) { return a * 2; });
    EXPECT_EQ(noExtra(21), 42);
}

}  // namespace
}  // namespace zelvo
