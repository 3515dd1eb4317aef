#include "utils/connections/SocketBriges/PlayerLookup.h"

#include <any>
#include <map>
#include <optional>
#include <vector>

#include "gameViews/animationEffects/RunStatics.h"
#include "platform/core/Event.h"
#include "platform/core/Runtime.h"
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

std::int64_t nowMs() {
    const auto* rt = platform::core::Runtime::current();
    return rt ? rt->nowMs() : 0;
}

struct Wait;

// The lookups under way by id, and when each id's last lookup ended, for the runtime's life.
struct Lookups {
    std::map<std::int32_t, std::weak_ptr<Wait>> underWay;
    std::map<std::int32_t, std::int64_t> endedAt;
    int waiting = 0;

    bool endedLately(std::int32_t id) {
        const std::int64_t now = nowMs();
        for (auto it = endedAt.begin(); it != endedAt.end();)
            it = now - it->second >= PlayerLookup::ANSWER_KEPT_MS ? endedAt.erase(it) : std::next(it);
        return endedAt.count(id) > 0;
    }
};

Lookups& lookups() { return runStatics<Lookups>(); }

struct Wait {
    std::int32_t id = 0;
    std::vector<PlayerLookup::Apply> applies;
    platform::core::ListenerId listener = 0;
    bool open = true;
    // When the wait's own request was answered without the player; it goes on waiting for him.
    std::optional<std::int64_t> answeredAt;

    // Ends the wait; `lately` keeps the id from being looked up again for a while.
    void stop(bool lately = true) {
        if (!open) return;
        open = false;
        auto& all = lookups();
        --all.waiting;
        all.underWay.erase(id);
        if (lately) all.endedAt[id] = nowMs();
        HTTPConnect::connect().resonseParser().removeEventListener(ServerRequest::USER_BY_ID, listener);
    }
};

}  // namespace

void PlayerLookup::find(std::int32_t id, Apply apply) {
    auto& all = lookups();
    if (const auto under = all.underWay.find(id); under != all.underWay.end()) {
        if (const auto wait = under->second.lock(); wait && wait->open) {
            const bool stale = wait->answeredAt && nowMs() - *wait->answeredAt >= ANSWER_KEPT_MS;
            if (!stale) {
                wait->applies.push_back(std::move(apply));
                return;
            }
            // Answered without the player a while ago: a fresh lookup takes its place.
            wait->stop(false);
        }
    }
    if (all.endedLately(id)) {
        const auto held = GameStorage::getInstance().playerStorage()->getPlayerById(id);
        if (held && apply) apply(held);
        return;
    }
    auto wait = std::make_shared<Wait>();
    wait->id = id;
    wait->applies.push_back(std::move(apply));
    ++all.waiting;
    all.underWay[id] = wait;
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
            for (const auto& apply : wait->applies)
                if (apply) apply(held ? held : player);
        });
    ServerRequest().newRequest(
        ServerRequest::USER_BY_ID, platform::json::Json{{"id", id}},
        [wait](const platform::json::Json&) { wait->stop(); },
        [wait](const std::shared_ptr<BaseResponse>&) {
            if (wait->open) wait->answeredAt = nowMs();
        });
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

int PlayerLookup::waiting() { return lookups().waiting; }

}  // namespace zelvo
