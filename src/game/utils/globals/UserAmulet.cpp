/*
 * Reads an amulet record from JSON through a name-to-field table that is built once, on first use,
 * and shared by all instances.
 */
#include "utils/globals/UserAmulet.h"

namespace zelvo {

UserAmulet::UserAmulet(const Json& object) { newValues(object); }

const platform::json::PropertyTable<UserAmulet>& UserAmulet::properties() {
    // Both "id" and "amulet_id" land in id_, so a record may carry either name.
    static const auto table = platform::json::PropertyTable<UserAmulet>()
                                  .field("id", &UserAmulet::id_)
                                  .alias("amulet_id", "id")
                                  .field("small_image", &UserAmulet::small_image_)
                                  .field("middle_image", &UserAmulet::middle_image_);
    return table;
}

}  // namespace zelvo
