#pragma once

#include <memory>

#include "platform/json/Json.h"

namespace zelvo {

class PlayerVO;

// The player records that the friends, strangers and opponents answers make from their entries:
// a deep copy of the entry's "user" with the marks of its kind set, read into a new player.
namespace PlayerEntry {

using Json = platform::json::Json;

// The entry's "user" when the entry is a record whose "user" is a record; else none.
const Json* userOf(const Json& entry);

// A friend who plays (`friend_` true) or a stranger, from an answer entry that has a "user".
// The chain, online and social-network marks and the id come from beside the record; a friend
// also takes the entry's "tournament_place".
std::shared_ptr<PlayerVO> fromEntry(const Json& entry, bool friend_);
// An invitable friend from the social network's record {id, name, picture.data.url}: a friend
// who does not play, offline, whose social-network id is that record's "id".
std::shared_ptr<PlayerVO> invitable(const Json& record);
// The other player of a co-play chain from a user-chain record {user, user_id, in_chain,
// is_online, facebook_id}: a friend who plays, the marks and the id taken from beside "user".
// None without a "user" record.
std::shared_ptr<PlayerVO> chainPartner(const Json& answer);
// A chain partner from his player record, a friend who plays with the record's own marks.
std::shared_ptr<PlayerVO> opponent(const Json& user);

}  // namespace PlayerEntry

}  // namespace zelvo
