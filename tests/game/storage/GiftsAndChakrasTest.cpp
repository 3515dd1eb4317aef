#include <gtest/gtest.h>

#include "storage/chakra/ChakraListVO.h"
#include "storage/gifts/AmuletGiftVO.h"
#include "storage/gifts/GiftListVO.h"
#include "game/storage/EventRecorder.h"

namespace zelvo {
namespace {

using testing::EventRecorder;

TEST(GiftListVO, OneGiftPerTransactionAndRemovalAnnouncedOnce) {
    auto gifts = std::make_shared<GiftListVO>();
    gifts->add(Json::parse(R"({"transaction_id":1,"type":null,"amulet":{"id":5}})"));
    gifts->add(Json::parse(R"({"transaction_id":1,"type":"silver"})"));
    gifts->add(Json::parse(R"({"transaction_id":2,"type":"free_silver"})"));
    gifts->add(Json::parse("12"));
    ASSERT_EQ(gifts->count(), 2u);
    EXPECT_EQ(gifts->list()[0]->type(), GiftVO::TYPE_AMULET);
    EXPECT_EQ(gifts->list()[1]->amount(), 1);
    EXPECT_NE(std::dynamic_pointer_cast<AmuletGiftVO>(gifts->getById(1)), nullptr);

    EventRecorder events(*gifts, {GiftListVO::REMOVE});
    gifts->remove(1);
    gifts->remove(1);
    ASSERT_EQ(events.heard.size(), 1u);
    EXPECT_EQ(events.dataAt<IGiftList::GiftList>(0).size(), 1u);
    EXPECT_EQ(gifts->getById(1), nullptr);
}

TEST(ChakraListVO, RecordReplacesEntriesAndAddOpensOncePerId) {
    auto list = std::make_shared<ChakraListVO>();
    list->parseServerResponse(Json::parse(R"({"chakras":[{"id":9}]})"));
    list->parseServerResponse(Json::parse(R"({"chakras":[{"id":1},{"id":2}],"current_chakra":{"id":3}})"));
    ASSERT_EQ(list->list().size(), 3u);
    EXPECT_EQ(list->list(true).size(), 2u);

    EventRecorder events(*list, {ChakraListVO::CHAKRA_OPENED});
    list->add(Json::parse(R"({"id":3,"color":"0xFF0000"})"));
    list->add(Json::parse(R"({"id":3})"));
    list->add(nullptr);
    ASSERT_EQ(events.heard.size(), 1u);
    EXPECT_EQ(events.dataAt<std::shared_ptr<ChakraVO>>(0)->color(), 16711680u);
    EXPECT_EQ(list->list().size(), 4u);
}

}  // namespace
}  // namespace zelvo
