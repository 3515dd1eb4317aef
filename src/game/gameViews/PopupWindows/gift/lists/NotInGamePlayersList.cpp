#include "gameViews/PopupWindows/gift/lists/NotInGamePlayersList.h"

#include "utils/Facebook/FacebookConnect.h"
#include "utils/Facebook/FacebookRequests/FBFriends.h"
#include "utils/components/SandWatchMovie.h"

namespace zelvo {

namespace pj = platform::json;

IBaseList::Records NotInGamePlayersList::recordsOf(const pj::Json& entries) {
    Records records;
    if (!entries.is_array()) return records;
    for (const auto& entry : entries) {
        if (!entry.is_object()) continue;
        pj::Json record = pj::Json::object();
        if (const pj::Json* id = pj::find(entry, "id"); id && !id->is_null()) record["facebook_id"] = pj::toText(*id);
        record["name"] = pj::readText(entry, "name");
        const pj::Json* picture = pj::find(entry, "picture");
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
    sandWatch_ = std::make_shared<SandWatchMovie>();
    sandWatch_->currentWidth(WATCH_WIDTH);
    sandWatch_->currentHeight(WATCH_HEIGHT);
    addChild(sandWatch_);
    if (scrollContainer_) {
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
    // The first friends, not the shared listing's cursor.
    facade->getInvitableFriends(
        INVITABLE_FRIENDS_LIMIT,
        [weak](const std::shared_ptr<FBFriends>& request) {
            auto self = std::static_pointer_cast<NotInGamePlayersList>(weak.lock());
            if (!self || self->disposed()) return;
            self->onFriends(request ? request->result() : std::nullopt);
        },
        false);
}

void NotInGamePlayersList::resize(double width, double height) {
    FriendsList::resize(width, height);
    if (sandWatch_) {
        sandWatch_->x(width / 2);
        sandWatch_->y(height / 2);
    }
}

void NotInGamePlayersList::onFriends(const std::optional<pj::Json>& result) {
    if (!waiting_) return;
    waiting_ = false;
    if (result) {
        source(recordsOf(*result));
        fillData();
    }
    removeSandWatch();
    onListUpdated();
}

void NotInGamePlayersList::removeSandWatch() {
    if (!sandWatch_) return;
    sandWatch_->removeFromParent();
    sandWatch_->dispose();
    sandWatch_.reset();
}

void NotInGamePlayersList::dispose() {
    if (disposed()) return;
    waiting_ = false;
    removeSandWatch();
    FriendsList::dispose();
}

}  // namespace zelvo
