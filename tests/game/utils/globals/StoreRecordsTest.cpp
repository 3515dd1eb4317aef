/*
 * Checks how the store's packages and items and the chakras are filled from server records. Known
 * keys set the matching properties and unknown ones are ignored, while a missing key and a null
 * one can give different results. Nested records become objects of their own, and a chakra's share
 * post is looked up by an id shared between records.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "utils/globals/GlobalChackra.h"
#include "utils/globals/StorePackage.h"
#include "utils/sharing/SharingObject.h"

namespace zelvo {
namespace {

// The id may be text, and "items" may be an object instead of a list: its values become the items,
// in order, and the keys "a" and "b" are dropped. Prices the record does not name stay NaN, so a
// missing price is not mistaken for a free one.
TEST(StorePackage, FillsNamedPropertiesAndIgnoresOthers) {
    StorePackage p(Json::parse(R"({"id":"7","number_your_items":2,"is_owner":true,"price":1.5,
        "unknown":5,"unavailable_by_chakra":{"id":3,"name":"Root","zelvo":100},
        "items":{"a":{"id":11,"limited_time":60},"b":{"id":12}}})"));
    EXPECT_EQ(p.id(), 7);
    EXPECT_EQ(p.itemsNumber(), 2);
    EXPECT_TRUE(p.owned());
    EXPECT_DOUBLE_EQ(p.price(), 1.5);
    EXPECT_TRUE(std::isnan(p.discountPrice()));
    EXPECT_TRUE(std::isnan(p.oldPrice()));
    ASSERT_TRUE(p.descriptionUnavailable());
    EXPECT_EQ(p.descriptionUnavailable()->id(), 3);
    EXPECT_EQ(p.descriptionUnavailable()->name(), "Root");
    ASSERT_EQ(p.items().size(), 2u);
    EXPECT_EQ(p.items()[0]->id(), 11);
    EXPECT_EQ(p.items()[0]->limitedTime(), 60);

    // A later record with null clears what the first one set, the chakra to a null pointer and the
    // name to no value.
    p.newValues(Json::parse(R"({"unavailable_by_chakra":null,"name":null})"));
    EXPECT_EQ(p.descriptionUnavailable(), nullptr);
    EXPECT_EQ(p.name(), std::nullopt);
}

// Store flags are true only for JSON true or a number other than 0.
TEST(StorePackage, FlagsAreTrueOnlyForTrueOrANumberOtherThanZero) {
    struct Case {
        const char* value;
        bool flag;
    };
    // Text, objects and lists all count as false, even the text "true". Negative and fractional
    // numbers count as true.
    for (const Case& c : {Case{"true", true}, Case{"1", true}, Case{"-2.5", true}, Case{"0", false},
                          Case{R"("true")", false}, Case{"{}", false}, Case{"[1]", false}, Case{"null", false}}) {
        SCOPED_TRACE(c.value);
        const Json flag = Json::parse(c.value);
        StorePackage p(Json{{"is_owner", flag}, {"best_value", flag}});
        EXPECT_EQ(p.owned(), c.flag);
        EXPECT_EQ(p.bestValue(), c.flag);
        StoreItem item(Json{{"is_active", flag}});
        EXPECT_EQ(item.isActive(), c.flag);
    }
    // "isActive" is a reader only: a record key of that name is ignored.
    EXPECT_FALSE(StoreItem(Json::parse(R"({"isActive":true})")).is_active());
    // A null price reads 0; a missing one is no number.
    StorePackage nulls(Json::parse(R"({"discount_price":null})"));
    EXPECT_EQ(nulls.discountPrice(), 0);
    EXPECT_TRUE(std::isnan(StorePackage(Json::object()).discountPrice()));
}

// An item made without a record has type -1, so it can be told from one of type 0.
TEST(StoreItem, DefaultsWithoutARecord) {
    StoreItem item;
    EXPECT_EQ(item.type(), -1);
    EXPECT_EQ(item.entity_name(), "");
    EXPECT_EQ(item.count(), 0);
    EXPECT_EQ(item.limitedTime(), 0);
    EXPECT_FALSE(item.isActive());
}

// The post is registered only once the id is known, so "share_object" may come before "id". A
// second record with id 904 gets the object already registered, and its own title "Second" is not
// taken over.
TEST(GlobalChackra, SharePostIsRegisteredUnderTheRecordsIdWhateverTheKeyOrder) {
    GlobalChackra first(Json::parse(R"({"share_object":{"title":"First"},"id":904})"));
    EXPECT_EQ(first.SHARING_OBJECT_ID, "chackra_904");
    ASSERT_TRUE(first.sharing_object());
    EXPECT_EQ(first.sharing_object()->title(), "First");

    GlobalChackra second(Json::parse(R"({"id":904,"share_object":{"title":"Second"}})"));
    EXPECT_EQ(second.sharing_object(), first.sharing_object());
    EXPECT_EQ(second.sharing_object()->title(), "First");

    // Without a share object nothing is registered: the id text stays empty and there is no post,
    // even though the record has an id.
    GlobalChackra plain(Json::parse(R"({"id":905})"));
    EXPECT_EQ(plain.SHARING_OBJECT_ID, "");
    EXPECT_EQ(plain.sharing_object(), nullptr);
    EXPECT_EQ(plain.color(), "0x000");
}

// A missing list and an empty one are kept apart: no key gives no value, while null gives a list
// with nothing in it.
TEST(GlobalChackra, AmuletListIsBuiltFromItsRecords) {
    GlobalChackra none(Json::parse(R"({"id":1})"));
    EXPECT_FALSE(none.amulets().has_value());
    GlobalChackra empty(Json::parse(R"({"amulets":null})"));
    ASSERT_TRUE(empty.amulets().has_value());
    EXPECT_TRUE(empty.amulets()->empty());
    GlobalChackra two(Json::parse(R"({"amulets":[{"amulet_id":5,"small_image":"s.png"},{"id":6}]})"));
    ASSERT_EQ(two.amulets()->size(), 2u);
    // Both "amulet_id" and "id" set the id of an amulet.
    EXPECT_EQ((*two.amulets())[0]->id(), 5);
    EXPECT_EQ((*two.amulets())[0]->smallImage(), "s.png");
    EXPECT_EQ((*two.amulets())[1]->middleImage(), std::nullopt);
}

}  // namespace
}  // namespace zelvo
