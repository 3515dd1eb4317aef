/*
 * Checks that redactSecrets replaces the values of access_token and fb_token with *** and keeps
 * the rest of the text, in URLs as well as in loose form data.
 */
#include "platform/net/Redact.h"

#include <gtest/gtest.h>

namespace platform::net {
namespace {

TEST(Redact, HidesTokenValuesWhereverTheyStand) {
    // A value ends at &, #, a space or the end of the text; an empty one still becomes ***.
    const std::pair<std::string, std::string> cases[] = {
        {"GET http://h/x?access_token=abc&cc=0.5", "GET http://h/x?access_token=***&cc=0.5"},
        {"fb_token=EAAB%2Fx&access_token=t", "fb_token=***&access_token=***"},
        {"form: a=1&fb_token=zz", "form: a=1&fb_token=***"},
        {"http://h/?access_token=abc#top", "http://h/?access_token=***#top"},
        {"access_token= ok", "access_token=*** ok"},
        // Other names that merely contain a secret's name are left alone.
        {"my_access_token=1&access_tokens=2&xfb_token=3", "my_access_token=1&access_tokens=2&xfb_token=3"},
        {"no secrets here", "no secrets here"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(redactSecrets(in), out) << in;
}

}  // namespace
}  // namespace platform::net
