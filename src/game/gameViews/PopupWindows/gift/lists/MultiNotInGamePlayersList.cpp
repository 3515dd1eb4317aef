#include "gameViews/PopupWindows/gift/lists/MultiNotInGamePlayersList.h"

#include "ui/components/list/events/ListEvents.h"
#include "ui/components/list/events/ListItemEvents.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/Facebook/FacebookRequests/FBFriends.h"
#include "utils/components/SandWatchMovie.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// The picture address of an invitable friend's entry: `url` of `data` of its `picture`.
std::string pictureOf(const pj::Json& entry) {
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
        const int position = int(records.size());
        const pj::Json* name = pj::find(record, "name");
        record["name"] = name && name->is_string() ? name->get<std::string>() : std::string();
        if (invitable) {
            record.erase("facebook_id");
            record.erase("avatar");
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
    sandWatch_ = std::make_shared<SandWatchMovie>();
    sandWatch_->currentWidth(WATCH_WIDTH);
    sandWatch_->currentHeight(WATCH_HEIGHT);
    addChild(sandWatch_);
    if (scrollContainer_) {
        drawBackground(scrollContainer_->width(), scrollContainer_->height());
        sandWatch_->x(scrollContainer_->width() / 2);
        sandWatch_->y(scrollContainer_->height() / 2);
    }
    waiting_ = true;
    auto* facade = FacebookConnect::ofApplication();
    if (!facade) {
        onFriends(std::nullopt);
        return;
    }
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    facade->getInvitableFriends(
        INVITABLE_FRIENDS_LIMIT,
        [weak](const std::shared_ptr<FBFriends>& request) {
            auto self = std::static_pointer_cast<MultiNotInGamePlayersList>(weak.lock());
            if (!self || self->disposed()) return;
            self->onFriends(request ? request->result() : std::nullopt);
        },
        false);
}

void MultiNotInGamePlayersList::resize(double width, double height) {
    FriendsList::resize(width, height);
    if (sandWatch_) {
        sandWatch_->x(width / 2);
        sandWatch_->y(height / 2);
    }
}

void MultiNotInGamePlayersList::onFriends(const std::optional<pj::Json>& result) {
    if (!waiting_ || disposed()) return;
    waiting_ = false;
    if (result) {
        source(recordsOf(preItems_, *result, maxSelected_));
        fillData();
    }
    removeSandWatch();
    onListUpdated();
    dispatchEventWith(ListEvents::LIST_INITIALIZED);
}

void MultiNotInGamePlayersList::onCheckedInListHandler(platform::core::Event& event) {
    if (event.type() == ListItemEvents::CHECKED && int(getCheckedItems().size()) > maxSelected_) {
        // One tick too many: taken back, and nobody hears of it.
        const auto* row = event.dataAs<std::shared_ptr<IScrollItemRender>>();
        if (row && *row) setCheckedItem(pj::readInt((*row)->viewDataObject(), "user_id"), false);
        return;
    }
    FriendsList::onCheckedInListHandler(event);
}

void MultiNotInGamePlayersList::removeSandWatch() {
    if (!sandWatch_) return;
    sandWatch_->removeFromParent();
    sandWatch_->dispose();
    sandWatch_.reset();
}

void MultiNotInGamePlayersList::dispose() {
    if (disposed()) return;
    waiting_ = false;
    removeSandWatch();
    FriendsList::dispose();
}

}  // namespace zelvo
