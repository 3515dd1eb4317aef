/*
 * Fills a chakra from a JSON object and turns two nested values, the amulets and the share post,
 * into objects. The share post's setter builds its registration key from the current id, so
 * copyFields stores the id before it runs the property table over the object. The result is then
 * the same whether the table meets share_object before or after id.
 */
#include "utils/globals/GlobalChackra.h"

#include "utils/sharing/SharingObjectManager.h"

namespace zelvo {

namespace pj = platform::json;

GlobalChackra::GlobalChackra(const Json& object) { newValues(object); }

const pj::PropertyTable<GlobalChackra>& GlobalChackra::properties() {
    static const auto table =
        pj::PropertyTable<GlobalChackra>()
            .field("id", &GlobalChackra::id_)
            .field("name", &GlobalChackra::name_)
            .field("zelvo", &GlobalChackra::zelvo_)
            .field("free_spins", &GlobalChackra::free_spins_)
            .field("color", &GlobalChackra::color_)
            .field("icon_image", &GlobalChackra::icon_image_)
            .field("full_image", &GlobalChackra::full_image_)
            .field("mini_icon", &GlobalChackra::mini_icon_)
            .field("tint_image", &GlobalChackra::tint_image_)
            .field("lacking_amount_of_zelvo", &GlobalChackra::lacking_amount_of_zelvo_)
            .field("description", &GlobalChackra::description_)
            .setter<Json>("amulets", [](GlobalChackra& c, const Json& v) { c.amulets(v); })
            .setter<Json>("share_object", [](GlobalChackra& c, const Json& v) { c.share_object(v); })
            .field("SHARING_OBJECT_ID", &GlobalChackra::SHARING_OBJECT_ID);
    return table;
}

void GlobalChackra::copyFields(const Json& object) {
    // The share post is registered under the chakra's id, whatever the order of the keys.
    if (const Json* id = pj::find(object, "id")) id_ = pj::toInt(*id);
    properties().copy(*this, object);
}

void GlobalChackra::amulets(const Json& value) {
    AmuletList list;
    // An object is walked by its values and its keys are dropped. Any other value gives an empty
    // list, which still differs from the unset optional of a chakra whose amulets were never
    // written.
    if (value.is_array() || value.is_object()) {
        for (const Json& element : value) list.push_back(std::make_shared<UserAmulet>(element));
    }
    amulets_ = std::move(list);
}

void GlobalChackra::share_object(const Json& value) {
    share_object_ = value;
    // Null replaces the raw value alone: SHARING_OBJECT_ID and sharing_object_ keep what an
    // earlier post gave them.
    if (value.is_null()) return;
    // Id 3 gives "chackra_3". A later call of id(value) renews neither this key nor the
    // registration.
    SHARING_OBJECT_ID = "chackra_" + std::to_string(id_);
    sharing_object_ = SharingObjectManager::getInstance().getSharingObject(SHARING_OBJECT_ID, value);
}

}  // namespace zelvo
