/*
 * Drives the gift list, the chakra list and the chakra helper with small JSON records and compares
 * what they hold and announce afterwards. An EventRecorder is attached once a list is filled, so
 * it hears only the step under test and its event counts start at zero. The helper turns a
 * GlobalChackra into the ChakraVO that the list works with, and looks one up in the catalogue of
 * the shared MainServerVars user.
 */
#include <gtest/gtest.h>

#include "storage/chakra/ChakraListVO.h"
#include "storage/chakra/Helper.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"
#include "storage/gifts/AmuletGiftVO.h"
#include "storage/gifts/GiftListVO.h"
#include "game/storage/EventRecorder.h"

namespace zelvo {
namespace {

using testing::EventRecorder;

TEST(GiftListVO, OneGiftPerTransactionAndRemovalAnnouncedOnce) {
    auto gifts = std::make_shared<GiftListVO>();
    gifts->add(Json::parse(R"({"transaction_id":1,"type":null,"amulet":{"id":5}})"));
    // Transaction 1 is already held, so this record is dropped and the entry stays an amulet gift.
    // The bare number 12 below is no gift record and adds nothing, which leaves two gifts from
    // four calls.
    gifts->add(Json::parse(R"({"transaction_id":1,"type":"silver"})"));
    gifts->add(Json::parse(R"({"transaction_id":2,"type":"free_silver"})"));
    gifts->add(Json::parse("12"));
    ASSERT_EQ(gifts->count(), 2u);
    EXPECT_EQ(gifts->list()[0]->type(), GiftVO::TYPE_AMULET);
    // The record of transaction 2 has no amount, and a missing amount reads as 1.
    EXPECT_EQ(gifts->list()[1]->amount(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<AmuletGiftVO>(gifts->getById(1)), nullptr);

    EventRecorder events(*gifts, {GiftListVO::REMOVE});
    gifts->remove(1);
    // The gift is already gone, so the second removal must stay silent.
    gifts->remove(1);
    ASSERT_EQ(events.heard.size(), 1u);
    EXPECT_EQ(events.dataAt<IGiftList::GiftList>(0).size(), 1u);
    EXPECT_EQ(gifts->getById(1), nullptr);
}

TEST(ChakraListVO, RecordReplacesEntriesAndAddOpensOncePerId) {
    auto list = std::make_shared<ChakraListVO>();
    list->parseServerResponse(Json::parse(R"({"chakras":[{"id":9}]})"));
    // A second record replaces the first: id 9 goes, ids 1 and 2 come, and the current chakra 3 is
    // counted after them. That gives 3 in the full list and 2 in list(true), which leaves the
    // current one out.
    list->parseServerResponse(Json::parse(R"({"chakras":[{"id":1},{"id":2}],"current_chakra":{"id":3}})"));
    ASSERT_EQ(list->list().size(), 3u);
    EXPECT_EQ(list->list(true).size(), 2u);

    EventRecorder events(*list, {ChakraListVO::CHAKRA_OPENED});
    // Id 3 is so far only the current chakra, not an entry, so it still opens and the full list
    // grows from 3 to 4. The repeated id and the null record then change nothing.
    list->add(Json::parse(R"({"id":3,"color":"0xFF0000"})"));
    list->add(Json::parse(R"({"id":3})"));
    list->add(Json());
    ASSERT_EQ(events.heard.size(), 1u);
    EXPECT_EQ(events.dataAt<std::shared_ptr<ChakraVO>>(0)->color(), 16711680u);
    EXPECT_EQ(list->list().size(), 4u);
}

TEST(Helper, ConvertsTheStaticChakraAndItsTextColour) {
    struct Case {
        Json color;
        std::uint32_t number;
    };
    // Colours come as hex text or as a plain number: 0xFF0000 is 255 * 65536 = 16711680, 3394611
    // passes unchanged, and text that is no number gives 0.
    for (const Case& c : {Case{"0xFF0000", 16711680u}, Case{"0x000", 0u}, Case{3394611, 3394611u}, Case{"red", 0u}}) {
        SCOPED_TRACE(c.color.dump());
        auto chakra = std::make_shared<GlobalChackra>(Json{{"id", 4}, {"color", c.color}});
        EXPECT_EQ(Helper::ConvertOldChakra(chakra)->color(), c.number);
    }
    auto full = std::make_shared<GlobalChackra>(Json::parse(R"({"id":4,"name":"Heart","zelvo":600,"free_spins":3,
        "description":"d","full_image":"f","icon_image":"i","mini_icon":"m","tint_image":"t",
        "lacking_amount_of_zelvo":12,"amulets":[{"id":1}]})"));
    const auto vo = Helper::ConvertOldChakra(full);
    // The missing colour becomes 0, and the amulets do not reach the converted record.
    EXPECT_EQ(vo->record(), Json::parse(R"({"id":4,"name":"Heart","description":"d","zelvo":600,"free_spins":3,
        "color":0,"icon_image":"i","full_image":"f","tint_image":"t","mini_icon":"m","lacking_amount_of_zelvo":12})"));
    EXPECT_EQ(Helper::ConvertOldChakra(nullptr), nullptr);
}

TEST(Helper, FindsAChakraOfTheCatalogueById) {
    Player& user = MainServerVars::user();
    // The user is shared with other code in the process, so its catalogue is kept here and put
    // back at the end.
    const auto saved = user.allChackras();
    user.allChackras(std::nullopt);
    EXPECT_EQ(Helper::GetOldChakraById(2), nullptr) << "before the catalogue came";
    user.allChackras(Player::ChakraList{std::make_shared<GlobalChackra>(Json{{"id", 1}}),
                                        std::make_shared<GlobalChackra>(Json{{"id", 2}, {"name", "first"}}),
                                        std::make_shared<GlobalChackra>(Json{{"id", 2}, {"name", "second"}})});
    ASSERT_TRUE(Helper::GetOldChakraById(2));
    // Two entries carry id 2, and the earlier one wins.
    EXPECT_EQ(Helper::GetOldChakraById(2)->name(), "first");
    EXPECT_EQ(Helper::GetOldChakraById(9), nullptr);
    user.allChackras(saved);
}

TEST(ChakraListVO, AChakraOfThisModelIsAddedLikeItsRecord) {
    auto list = std::make_shared<ChakraListVO>();
    list->parseServerResponse(Json::parse(R"({"chakras":[{"id":1},{"id":2}],"current_chakra":{"id":3}})"));
    EventRecorder events(*list, {ChakraListVO::CHAKRA_OPENED});
    auto chakra = std::make_shared<ChakraVO>();
    chakra->parseServerResponse(Json::parse(R"({"id":3,"name":"Solar","color":"0xFBC02D","mini_icon":"m3"})"));
    list->add(chakra);
    // The list makes its own chakra from the record, so adding the same object again is caught by
    // its id, and the null pointer is ignored.
    list->add(chakra);
    list->add(std::shared_ptr<ChakraVO>());
    ASSERT_EQ(events.heard.size(), 1u) << "once per id";
    const auto added = events.dataAt<std::shared_ptr<ChakraVO>>(0);
    EXPECT_NE(added, chakra) << "a chakra of its own";
    EXPECT_EQ(added->record(), chakra->record());
    EXPECT_EQ(list->list(true).size(), 3u);
}

}  // namespace
}  // namespace zelvo
