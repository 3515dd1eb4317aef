#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/json/Json.h"

namespace zelvo {

class ProtoPopupController;

// What the live tournament end and the welcome step share when they show a tournament's result.
namespace TournamentResults {

using Json = platform::json::Json;

// "first", "second" or "third" for places 1 to 3, else none.
const char* placeWord(std::int32_t place);
// The list under `key` of a record, or an empty list when it is missing, null or no list.
Json listOf(const Json& record, const char* key);
// The record under `key`, or an empty record when it is missing, null or no record.
Json recordOf(const Json& record, const char* key);
// The current player's row in a top three (a row whose `user.user_id` is the player's id) and its
// number in the list from 1; none and 0 without one. Rows without a `user` record are skipped.
std::pair<Json, std::int32_t> ownRow(const Json& top3);
// The share post "tournament" made from a share record (none for a record that is missing or no
// record), "{place}" in its description read as the place's word; its fields as a record, or null.
Json sharePost(const Json& shareObject, std::int32_t place);
// Opens the tournament-ended window or the congratulations with this data; the popup opened, or
// none without a popup manager.
std::shared_ptr<ProtoPopupController> openEnded(const Json& data);
std::shared_ptr<ProtoPopupController> openCongratulations(const Json& data);

}  // namespace TournamentResults

}  // namespace zelvo
