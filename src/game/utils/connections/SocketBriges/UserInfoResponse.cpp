/*
 * Answers a request for user info with the current player's id and the platform, over the live
 * channel. If there is no current player yet, a one-time listener on the player storage waits for
 * him and then either sends the answer or logs the record of a player without a usable id.
 */
#include "utils/connections/SocketBriges/UserInfoResponse.h"

#include <memory>

#include "Zelvo.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/IPlayerSettings.h"
#include "storage/player/PlayerStorage.h"
#include "utils/connections/Log.h"
#include "utils/connections/ServerRequest.h"

namespace zelvo {

namespace {

void sendUserInfo(const IPlayer& player) {
    // Without a Zelvo object the platform goes out as empty text, and the message keeps both of
    // its keys.
    const std::string platform = Zelvo::zelvo() ? Zelvo::zelvo()->platform() : std::string();
    ServerRequest().newSocketRequest(UserInfoResponse::USER_INFO, {{"user_id", player.id()}, {"platform", platform}});
}

// The player as the client holds him, under the keys of the server's user record.
Json playerRecord(const IPlayer& player) {
    // Used for the error log alone; the answer to the server carries only the id and platform.
    Json record = {{"user_id", player.id()},
                   {"username", player.name()},
                   {"facebook_id", player.facebook_id()},
                   {"avatar", player.avatar()},
                   {"in_game", player.inGame()},
                   {"is_online", player.isOnline()},
                   {"is_friend", player.isFriend()},
                   {"in_chain", player.inChain()},
                   {"tutorial_step", player.tutorialStep()},
                   {"viral_bonus_step", player.viralBonusStep()}};
    // Resources and settings may be absent; their keys are then left out rather than filled with
    // zeros.
    if (const auto resources = player.resources()) {
        record["silver"] = resources->silver();
        record["zelvo"] = resources->zelvo();
    }
    if (const auto settings = player.settings())
        record["setting"] = {{"rate", settings->rate()},
                             {"is_sound", settings->is_sound()},
                             {"is_music", settings->is_music()},
                             {"show_silver_popup", settings->show_silver_popup()}};
    return record;
}

}  // namespace

UserInfoResponse::UserInfoResponse() : UserInfoResponse(GameStorage::getInstance().playerStorage()) {}

// The handler shares ownership of the storage, so it stays alive as long as the handler does.
UserInfoResponse::UserInfoResponse(std::shared_ptr<PlayerStorage> storage) : storage_(std::move(storage)) {}

// The payload is not read. Each request that arrives before there is a player adds its own
// listener, so two early requests lead to two answers.
void UserInfoResponse::parseResponse(const Json&) {
    const auto& storage = storage_;
    if (const auto& player = storage->current()) {
        sendUserInfo(*player);
        return;
    }
    // The wait keeps nothing of this handler: only its own listener, which it removes. The
    // storage is held weakly: a listener of an object never keeps that object alive.
    auto id = std::make_shared<platform::core::ListenerId>(0);
    // The listener's id is known only after addEventListener returns, yet the lambda needs it, so
    // both share it through a pointer that is filled in afterwards.
    std::weak_ptr<PlayerStorage> weak = storage;
    *id = storage->addEventListener(PlayerStorage::PLAYER_CURRENT_INIT, [id, weak](platform::core::Event&) {
        const auto storage = weak.lock();
        if (!storage) return;
        // Removed before anything is sent, so that a later init event does not answer the same
        // request again.
        storage->removeEventListener(*id);
        const auto& player = storage->current();
        // An id of 0 or below counts as an error here, as does a missing player.
        if (player && player->id() > 0) {
            sendUserInfo(*player);
        } else {
            // A missing player is logged as an empty JSON value, which sets him apart from one
            // whose id is bad.
            const Json record = player ? playerRecord(*player) : Json();
            Log::sendLogToServer(Log::USER_INIT, {{"message", "UserIDError"}, {"response", record}}, Log::TYPE_RESPONSE,
                                 5);
        }
    });
}

}  // namespace zelvo
