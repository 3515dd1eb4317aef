/*
 * Builds new PlayerVO objects from JSON records of the server and the social network. The four
 * builders work alike: check that the source is a record, deep-copy it, overwrite the marks on the
 * copy and parse the copy, so the answer passed in stays unchanged. Without a usable record they
 * return null, which callers have to test for. A mark missing at its source is written as null, so
 * a value of the same name inside the copied record does not show through.
 */
#include "utils/connections/serverBridges/PlayerEntry.h"

#include "storage/player/PlayerVO.h"
#include "storage/vo/Vo.h"

namespace zelvo::PlayerEntry {

namespace pj = platform::json;

namespace {

// The value under `key`, or null when the record does not hold it.
Json valueOf(const Json& record, const char* key) {
    const Json* v = pj::find(record, key);
    return v ? *v : Json();
}

}  // namespace

const Json* userOf(const Json& entry) {
    const Json* user = pj::find(entry, "user");
    return user && user->is_object() ? user : nullptr;
}

std::shared_ptr<PlayerVO> fromEntry(const Json& entry, bool friend_) {
    const Json* user = userOf(entry);
    if (!user) return nullptr;
    Json record = pj::deepCopy(*user);
    record["in_chain"] = valueOf(entry, "in_chain");
    record["is_friend"] = friend_;
    record["in_game"] = true;
    // The entry's id wins over one inside the record: {user_id: 7, user: {id: 3}} gives a player
    // with id 7.
    record["id"] = valueOf(entry, "user_id");
    record["is_online"] = valueOf(entry, "is_online");
    record["facebook_id"] = valueOf(entry, "facebook_id");
    // For a stranger this key is not touched, so a place inside the copied record stays as it
    // came.
    if (friend_) record["tournament_place"] = valueOf(entry, "tournament_place");
    return makeParsed<PlayerVO>(record);
}

std::shared_ptr<PlayerVO> chainPartner(const Json& answer) {
    const Json* user = userOf(answer);
    if (!user) return nullptr;
    Json record = pj::deepCopy(*user);
    record["in_chain"] = valueOf(answer, "in_chain");
    record["is_online"] = valueOf(answer, "is_online");
    record["facebook_id"] = valueOf(answer, "facebook_id");
    record["id"] = valueOf(answer, "user_id");
    record["is_friend"] = true;
    record["in_game"] = true;
    return makeParsed<PlayerVO>(record);
}

std::shared_ptr<PlayerVO> invitable(const Json& source) {
    if (!source.is_object()) return nullptr;
    Json record = pj::deepCopy(source);
    record["is_friend"] = true;
    record["in_game"] = false;
    record["is_online"] = false;
    record["facebook_id"] = valueOf(source, "id");
    const Json* picture = pj::find(source, "picture");
    // Each level may be missing; the avatar is then null.
    const Json* data = picture ? pj::find(*picture, "data") : nullptr;
    record["avatar"] = data ? valueOf(*data, "url") : Json();
    return makeParsed<PlayerVO>(record);
}

std::shared_ptr<PlayerVO> opponent(const Json& user) {
    if (!user.is_object()) return nullptr;
    Json record = pj::deepCopy(user);
    // Here the marks lie in the record itself, and its own "id" stays the player's id.
    record["in_chain"] = valueOf(user, "in_chain");
    record["is_friend"] = true;
    record["in_game"] = true;
    record["is_online"] = valueOf(user, "is_online");
    record["facebook_id"] = valueOf(user, "facebook_id");
    return makeParsed<PlayerVO>(record);
}

}  // namespace zelvo::PlayerEntry
