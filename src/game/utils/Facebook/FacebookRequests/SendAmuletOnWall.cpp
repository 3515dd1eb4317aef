/*
 * Fills the request from the amulet where it has values and from defaults where it has not, so a
 * missing amulet or recipient still gives a complete record.
 */
#include "utils/Facebook/FacebookRequests/SendAmuletOnWall.h"

#include <utility>

#include "storage/player/IPlayer.h"
#include "utils/globals/StoreItem.h"

namespace zelvo {

SendAmuletOnWall::SendAmuletOnWall(std::shared_ptr<IPlayer> to, std::shared_ptr<StoreItem> amulet, std::string data,
                                   Callback next)
    : to_(std::move(to)), amulet_(std::move(amulet)), data_(std::move(data)), next_(std::move(next)) {}

GameRequestDialog::Json SendAmuletOnWall::request() const {
    std::string message = DEFAULT_MESSAGE;
    Json title = "";
    Json objectId;
    if (amulet_) {
        // An empty description counts as none and keeps the default, while an empty name is taken
        // as it is.
        if (amulet_->description() && !amulet_->description()->empty()) message = *amulet_->description();
        if (amulet_->name()) title = *amulet_->name();
        if (amulet_->facebook_object_id()) objectId = *amulet_->facebook_object_id();
    }
    // Without a recipient the list is empty, not null.
    const Json to = to_ ? Json::array({to_->facebook_id()}) : Json::array();
    return record(message, title, data_, to, "send", objectId);
}

}  // namespace zelvo
