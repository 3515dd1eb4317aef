#include "utils/connections/SocketBriges/PlayerLookup.h"

#include <any>

#include "platform/core/Event.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/ServerResponses.h"
#include "utils/connections/serverBridges/ResponseUserInfo.h"

namespace zelvo {

namespace {

int& waitingCount() {
    static int count = 0;
    return count;
}

struct Wait {
    std::int32_t id = 0;
    PlayerLookup::Apply apply;
    platform::core::ListenerId listener = 0;
    bool open = true;

    void stop() {
        if (!open) return;
        open = false;
        --waitingCount();
        HTTPConnect::connect().resonseParser().removeEventListener(ServerRequest::USER_BY_ID, listener);
    }
};

}  // namespace

void PlayerLookup::find(std::int32_t id, Apply apply) {
    auto wait = std::make_shared<Wait>();
    wait->id = id;
    wait->apply = std::move(apply);
    ++waitingCount();
    // The listener holds the wait; the wait holds only the listener's id, so nothing is kept
    // once the listener is gone.
    wait->listener = HTTPConnect::connect().resonseParser().addEventListener(
        ServerRequest::USER_BY_ID, [wait](platform::core::Event& e) {
            if (!wait->open) return;
            const auto* handler = std::any_cast<std::shared_ptr<BaseResponse>>(&e.data());
            const auto answer = handler ? std::dynamic_pointer_cast<ResponseUserInfo>(*handler) : nullptr;
            const auto& player = answer ? answer->friend_() : nullptr;
            if (!player || player->id() != wait->id) return;
            wait->stop();
            const auto held = GameStorage::getInstance().playerStorage()->getPlayerById(wait->id);
            if (wait->apply) wait->apply(held ? held : player);
        });
    ServerRequest().newRequest(ServerRequest::USER_BY_ID, platform::json::Json{{"id", id}},
                               [wait](const platform::json::Json&) { wait->stop(); });
}

void PlayerLookup::withPlayer(std::int32_t id, Apply apply) {
    if (const auto held = GameStorage::getInstance().playerStorage()->getPlayerById(id)) {
        if (apply) apply(held);
        return;
    }
    find(id, std::move(apply));
}

bool PlayerLookup::isOther(std::int32_t id) {
    if (id == 0) return false;
    const auto& me = GameStorage::getInstance().playerStorage()->current();
    return !me || me->id() != id;
}

int PlayerLookup::waiting() { return waitingCount(); }

}  // namespace zelvo
