/*
 * Checks how a Player takes values from a server record, through its constructor or newValues, and
 * how image addresses are adapted to the scheme the application was started from. Several record
 * keys may write one field, and getters with different names may read it.
 */
#include <gtest/gtest.h>

#include "utils/globals/user/Player.h"

namespace zelvo {
namespace {

Json parse(const char* text) { return Json::parse(text); }

// Text is read as a number and cut to a whole one, so "12.9" gives 12. Null and text that is no
// number both give 0.
TEST(Player, CopyRuleWritesKnownKeysAndIgnoresTheRest) {
    Player p(parse(R"({"auth_key":"tok","user_id":"12.9","serverPath":"http://127.0.0.1/","zelvo":7,
                       "winningSilver":null,"chakra_id":4,"current_chakra_id":"x"})"));
    EXPECT_EQ(p.authKey(), "tok");
    EXPECT_EQ(p.user_id(), 12);
    EXPECT_EQ(p.userId(), 12);
    EXPECT_EQ(p.zelvo(), 7);
    EXPECT_EQ(p.winningSilver(), 0);
    EXPECT_EQ(p.chakraId(), 4);
    EXPECT_EQ(p.current_chakra_id(), 0);

    // "authKey" is read-only: only "auth_key" writes the token.
    p.newValues(parse(R"({"authKey":"other","nothing":1})"));
    EXPECT_EQ(p.authKey(), "tok");
}

// Keys apply in the order the record gives them, and the last one wins. Sorted by name,
// "free_spins" would come before "spins" and the first result would be 3, not 5. A null record
// changes nothing.
TEST(Player, SeveralKeysOfOneFieldApplyInKeyOrder) {
    Player p;
    p.newValues(parse(R"({"spins":3,"free_spins":5})"));
    EXPECT_EQ(p.spins(), 5);
    p.newValues(parse(R"({"freeSpins":9,"spins":2})"));
    EXPECT_EQ(p.freeSpins(), 2);
    p.newValues(nullptr);
    EXPECT_EQ(p.spins(), 2);
}

TEST(Player, ConvertImgPathFollowsTheApplicationScheme) {
    // The application address is static, so it is saved here and put back at the end for the tests
    // that follow.
    const std::string saved = Player::applicationUrl();
    Player::applicationUrl("file:///opt/zelvo/");
    EXPECT_EQ(Player::convertImgPath(std::string("http://127.0.0.1/a.png")), "http://127.0.0.1/a.png");
    // Under https an http image address is switched to https, and the rest, including the double
    // slash, stays as it is. Under file nothing is changed.
    Player::applicationUrl("https://127.0.0.1/app/index.html");
    EXPECT_EQ(Player::convertImgPath(std::string("http://127.0.0.1/img//a.png")), "https://127.0.0.1/img//a.png");
    EXPECT_EQ(Player::convertImgPath(std::nullopt), std::nullopt);
    Player::applicationUrl(saved);
}

}  // namespace
}  // namespace zelvo
