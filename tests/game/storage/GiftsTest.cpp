// The received gifts: what a gift record gives, and the player's gift list across logins.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "storage/gifts/AmuletGiftVO.h"
#include "storage/gifts/GiftListVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {
namespace {

// Each row goes through createVO of a fresh list, so no transaction id carries over from one row
// to the next. A row without an amulet key gives a plain gift even where its type falls back to
// "amulet", while an amulet key holding null still gives an amulet gift, whose amulet has id 0.
TEST(Gifts, AGiftRecordGivesItsKindTypeAmountAndSender) {
    struct Case {
        const char* name;
        const char* record;
        bool amuletGift;
        std::string type;
        std::int32_t amount;
        std::int32_t amuletId;        // of an amulet gift
        bool sender;                  // a sender player is made
        std::int32_t senderAmuletId;  // the sender's worn amulet (-1: the empty one of a new player)
    };
    const std::vector<Case> cases = {
        {"an amulet gift", R"({"transaction_id":1,"type":"amulet","amulet":{"id":8},"amount":2})", true, "amulet", 2, 8, false, 0},
        {"free silver", R"({"transaction_id":2,"type":"free_silver","amount":50})", false, "free_silver", 50, 0, false, 0},
        {"no type, no amount", R"({"transaction_id":3})", false, "amulet", 1, 0, false, 0},
        {"type null", R"({"transaction_id":4,"type":null})", false, "amulet", 1, 0, false, 0},
        {"amulet null", R"({"transaction_id":5,"type":"amulet","amulet":null})", true, "amulet", 1, 0, false, 0},
        {"a sender wearing an amulet", R"({"transaction_id":6,"type":"silver","from_user":{"user_id":44,"username":"Anna","amulet":{"id":7}}})",
         false, "silver", 1, 0, true, 7},
        {"from_user null", R"({"transaction_id":7,"type":"silver","from_user":null})", false, "silver", 1, 0, true, -1},
    };
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiftListVO list;
        const auto gift = list.createVO(Json::parse(c.record));
        // The kind is read from the object's interface and not from type(), because a plain gift
        // can also report "amulet" as its type.
        const auto amuletGift = std::dynamic_pointer_cast<IGiftAmulet>(gift);
        ASSERT_EQ(amuletGift != nullptr, c.amuletGift);
        if (amuletGift) {
            ASSERT_TRUE(amuletGift->amulet());
            EXPECT_EQ(amuletGift->amulet()->id(), c.amuletId);
        }
        EXPECT_EQ(gift->type(), c.type);
        EXPECT_EQ(gift->amount(), c.amount);
        // A from_user key with null still makes a sender, an empty player. Only a record without
        // the key gives a null sender, and the row then ends here because there is nothing more to
        // read.
        ASSERT_EQ(gift->from_user() != nullptr, c.sender);
        if (!c.sender) continue;
        const auto& sender = *gift->from_user();
        // A negative id marks the row whose sender has no record behind it; its name and id are
        // the defaults, so the checks for Anna below must be skipped.
        if (c.senderAmuletId < 0) {
            EXPECT_EQ(sender.id(), 0) << "an empty player";
            EXPECT_EQ(sender.name(), "");
            continue;
        }
        EXPECT_EQ(sender.name(), "Anna");
        ASSERT_TRUE(sender.resources()->amulet());
        EXPECT_EQ(sender.resources()->amulet()->id(), c.senderAmuletId);
    }
}

// Logs the same player in twice and compares pointers, so a list that was rebuilt with equal
// contents would fail.
TEST(Gifts, ALoginAgainAppendsOnlyTheGiftsThatAreNew) {
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    const auto gift = [](int id) { return Json{{"transaction_id", id}, {"type", "free_silver"}, {"amount", id}}; };
    PlayerStorage storage;
    // Transaction 11 comes twice in one record, so three entries give two gifts.
    storage.createCurrentPlayer(Json{{"id", 7}, {"gifts", Json::array({gift(11), gift(12), gift(11)})}});
    const auto list = storage.current()->gifts();
    ASSERT_EQ(list->count(), 2u) << "one gift per transaction id";
    const auto first = list->list()[0];
    const auto second = list->list()[1];

    // Only 13 is new. The list object and its first two gifts must survive, and 13 goes to the
    // end, which keeps the order of arrival.
    storage.createCurrentPlayer(Json{{"id", 7}, {"gifts", Json::array({gift(11), gift(12), gift(13)})}});
    ASSERT_EQ(storage.current()->gifts(), list);
    ASSERT_EQ(list->count(), 3u);
    EXPECT_EQ(list->list()[0], first);
    EXPECT_EQ(list->list()[1], second);
    EXPECT_EQ(list->list()[2]->transaction_id(), 13);
    // The lookup goes by transaction id, not by position: 12 finds the second gift and the unknown
    // 99 gives null.
    EXPECT_EQ(list->getById(12), second);
    EXPECT_EQ(list->getById(99), nullptr);
}

}  // namespace
}  // namespace zelvo
