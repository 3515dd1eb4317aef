/*
 * Fills the free-silver friend list and limits how many rows can be ticked. recordsOf brings two
 * kinds of entries, the given ones and the invitable friends, into one record shape with positions
 * as ids. init asks for the invitable friends; once their rows are announced, friendsShown reports
 * the list as ready. From then on the check handler holds ticks to maxSelected_.
 */
#include "gameViews/PopupWindows/gift/lists/MultiNotInGamePlayersList.h"

#include "ui/components/list/events/ListEvents.h"
#include "ui/components/list/events/ListItemEvents.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// The picture address of an invitable friend's entry: `url` of `data` of its `picture`.
std::string pictureOf(const pj::Json& entry) {
    // Each level may be missing or of another type; the result is then an empty string.
    const pj::Json* picture = pj::find(entry, "picture");
    const pj::Json* data = picture && picture->is_object() ? pj::find(*picture, "data") : nullptr;
    const pj::Json* url = data && data->is_object() ? pj::find(*data, "url") : nullptr;
    return url && url->is_string() ? url->get<std::string>() : std::string();
}

// The id as text, when it is text or a number.
std::optional<std::string> idOf(const pj::Json& entry) {
    const pj::Json* id = pj::find(entry, "id");
    if (!id || !(id->is_string() || id->is_number())) return std::nullopt;
    std::string text = pj::toText(*id);
    if (text.empty()) return std::nullopt;
    return text;
}

}  // namespace

IBaseList::Records MultiNotInGamePlayersList::recordsOf(const pj::Json& pre, const pj::Json& friends, int maxSelected) {
    Records records;
    const auto take = [&](pj::Json record, bool invitable) {
        // The position is the row's id, so it stays unique even if two entries share a
        // social-network id. With 2 given entries, 3 invitable ones and a limit of 3, the
        // positions are 0 to 4, and 0, 1 and 2 start ticked.
        const int position = int(records.size());
        const pj::Json* name = pj::find(record, "name");
        record["name"] = name && name->is_string() ? name->get<std::string>() : std::string();
        if (invitable) {
            // Whatever the entry held under these keys is dropped, so they are set only from its
            // own id and picture.
            record.erase("facebook_id");
            record.erase("avatar");
            // Has to read `id` before the position replaces it below.
            if (const auto id = idOf(record)) record["facebook_id"] = *id;
            if (const auto url = pictureOf(record); !url.empty()) record["avatar"] = url;
        } else {
            const pj::Json* id = pj::find(record, "facebook_id");
            if (id && !(id->is_string() || id->is_number())) record.erase("facebook_id");
            else if (id) record["facebook_id"] = pj::toText(*id);
            const pj::Json* avatar = pj::find(record, "avatar");
            if (avatar && !avatar->is_string()) record.erase("avatar");
        }
        record["id"] = position;
        record["user_id"] = position;
        record["checked"] = position < maxSelected;
        records.push_back(std::move(record));
    };
    if (pre.is_array())
        for (const auto& entry : pre)
            if (entry.is_object()) take(entry, false);
    if (friends.is_array())
        for (const auto& entry : friends)
            if (entry.is_object()) take(entry, true);
    return records;
}

void MultiNotInGamePlayersList::init() {
    FilteredMultiCheckList::init();
    if (scrollContainer_) drawBackground(scrollContainer_->width(), scrollContainer_->height());
    // Comes last because without a social-network facade the answer is handled inside this call,
    // and LIST_INITIALIZED goes out before init returns. A listener must be added before init to
    // hear it then.
    askFriends(INVITABLE_FRIENDS_LIMIT);
}

void MultiNotInGamePlayersList::friendsShown() { dispatchEventWith(ListEvents::LIST_INITIALIZED); }

void MultiNotInGamePlayersList::onCheckedInListHandler(platform::core::Event& event) {
    // The new tick is already counted here: with a limit of 3, the fourth tick gives 4 > 3 and is
    // undone, while other events go on to the base.
    if (event.type() == ListItemEvents::CHECKED && int(getCheckedItems().size()) > maxSelected_) {
        // One tick too many: taken back, and nobody hears of it.
        const auto* row = event.dataAs<std::shared_ptr<IScrollItemRender>>();
        if (row && *row) setCheckedItem(pj::readInt((*row)->viewDataObject(), "user_id"), false);
        return;
    }
    FriendsList::onCheckedInListHandler(event);
}

}  // namespace zelvo
