/*
 * Reads a store offer from JSON and builds the nested item and chakra objects. Plain values go
 * straight into their fields, while the nested ones and the flags pass through setters that
 * convert the raw JSON.
 */
#include "utils/globals/StorePackage.h"

#include "utils/globals/GlobalChackra.h"

namespace zelvo {

StorePackage::StorePackage(const Json& object) { newValues(object); }

const platform::json::PropertyTable<StorePackage>& StorePackage::properties() {
    static const auto table =
        platform::json::PropertyTable<StorePackage>()
            .field("id", &StorePackage::id_)
            .field("name", &StorePackage::name_)
            .field("description", &StorePackage::description_)
            .setter<Json>("items", [](StorePackage& p, const Json& v) { p.items(v); })
            .field("price", &StorePackage::price_)
            .field("discount_price", &StorePackage::discount_price_)
            .field("image", &StorePackage::image_)
            .field("currency", &StorePackage::currency_)
            .setter<Json>("is_owner", [](StorePackage& p, const Json& v) { p.is_owner(platform::json::toFlag(v)); })
            .field("number_your_items", &StorePackage::number_your_items_)
            .setter<Json>("unavailable_by_chakra", [](StorePackage& p, const Json& v) { p.unavailable_by_chakra(v); })
            .field("url_package", &StorePackage::url_package_)
            .setter<Json>("best_value", [](StorePackage& p, const Json& v) { p.best_value(platform::json::toFlag(v)); })
            .field("google_play_id", &StorePackage::google_play_id_)
            .field("apple_in_app_id", &StorePackage::apple_in_app_id_);
    return table;
}

// Replaces the whole list. A value that is neither list nor object, such as null, empties it. A
// null element still gives an item with default values, so [{"id": 4}, null] becomes two items
// with ids 4 and 0.
void StorePackage::items(const Json& value) {
    ItemList list;
    if (value.is_array() || value.is_object()) {
        for (const Json& element : value) list.push_back(std::make_shared<StoreItem>(element));
    }
    items_ = std::move(list);
}

// Runs only when the key is present: a later newValues without it keeps the earlier record, while
// an explicit null removes it.
void StorePackage::unavailable_by_chakra(const Json& value) {
    unavailable_by_chakra_ = value.is_null() ? nullptr : std::make_shared<GlobalChackra>(value);
}

}  // namespace zelvo
