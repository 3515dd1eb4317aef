/*
 * Lists the JSON keys of a store item and applies them at construction.
 */
#include "utils/globals/StoreItem.h"

namespace zelvo {

// The member defaults are set before this body runs, so an absent key leaves its default, such as
// -1 for the type.
StoreItem::StoreItem(const Json& object) { newValues(object); }

// Built on the first call and shared by all items. A new field needs an entry here, or its key is
// ignored on copying; "limitedTime" is such a key, as that name exists only as a reader.
const platform::json::PropertyTable<StoreItem>& StoreItem::properties() {
    static const auto table = platform::json::PropertyTable<StoreItem>()
                                  .field("id", &StoreItem::id_)
                                  .field("facebook_object_id", &StoreItem::facebook_object_id_)
                                  .field("name", &StoreItem::name_)
                                  .field("type", &StoreItem::type_)
                                  .field("big_animations", &StoreItem::big_animations_)
                                  .field("image", &StoreItem::image_)
                                  .field("count", &StoreItem::count_)
                                  .field("limited_time", &StoreItem::limited_time_)
                                  // Store flags are true only for true or a number other than 0;
                                  // "isActive" is a reader only.
                                  .setter<Json>("is_active", [](StoreItem& i, const Json& v) { i.is_active(platform::json::toFlag(v)); })
                                  .field("description", &StoreItem::description_)
                                  .field("entity_name", &StoreItem::entity_name_);
    return table;
}

}  // namespace zelvo
