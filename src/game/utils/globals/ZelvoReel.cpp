/*
 * Reads a wheel result from JSON; the share value goes through a setter because storing it also
 * fetches the matching sharing object.
 */
#include "utils/globals/ZelvoReel.h"

#include "utils/sharing/SharingObjectManager.h"

namespace zelvo {

ZelvoReel::ZelvoReel(const Json& object) { newValues(object); }

const platform::json::PropertyTable<ZelvoReel>& ZelvoReel::properties() {
    static const auto table =
        platform::json::PropertyTable<ZelvoReel>()
            .field("firstReal", &ZelvoReel::firstReal_)
            .field("secondReal", &ZelvoReel::secondReal_)
            .field("author", &ZelvoReel::author_)
            .field("quote", &ZelvoReel::quote_)
            .setter<Json>("zelvoWheelShareObject", [](ZelvoReel& r, const Json& v) { r.zelvoWheelShareObject(v); });
    return table;
}

void ZelvoReel::zelvoWheelShareObject(const Json& value) {
    zelvoWheelShareObject_ = value;
    // Null is stored, but the registry is not asked and sharing_object_ keeps what it held.
    if (value.is_null()) return;
    sharing_object_ = SharingObjectManager::getInstance().getSharingObject(SHARING_OBJECT_ID, value);
}

}  // namespace zelvo
