/*
 * Turns the answer's entries into row records and, at start, builds the list before asking for
 * friends. Fields that cannot be read are left out of a record, apart from `name`, which is set on
 * each one.
 */
#include "gameViews/PopupWindows/gift/lists/NotInGamePlayersList.h"


namespace zelvo {

namespace pj = platform::json;

IBaseList::Records NotInGamePlayersList::recordsOf(const pj::Json& entries) {
    Records records;
    if (!entries.is_array()) return records;
    for (const auto& entry : entries) {
        if (!entry.is_object()) continue;
        pj::Json record = pj::Json::object();
        // A null id counts as a missing one.
        if (const pj::Json* id = pj::find(entry, "id"); id && !id->is_null()) record["facebook_id"] = pj::toText(*id);
        record["name"] = pj::readText(entry, "name");
        const pj::Json* picture = pj::find(entry, "picture");
        // Each level is checked before the next is read, as `picture` or `data` may be missing or
        // of another type.
        const pj::Json* data = picture && picture->is_object() ? pj::find(*picture, "data") : nullptr;
        if (data && data->is_object()) {
            const std::string url = pj::readText(*data, "url");
            if (!url.empty()) record["avatar"] = url;
        }
        records.push_back(std::move(record));
    }
    return records;
}

void NotInGamePlayersList::init() {
    FilteredSingleCheckList::init();
    askFriends(INVITABLE_FRIENDS_LIMIT);
}

}  // namespace zelvo
