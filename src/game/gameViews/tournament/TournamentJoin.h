#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/json/Json.h"

namespace zelvo {

class ResponseEnvelope;
class TournamentVO;

// Joining a tournament, for every window that offers it: the round start overlay shows its
// waiting form with the round's length while "tournaments/to-participate" runs; an answer with
// `data` takes the entry fee off the player's silver, makes the tournament record (a deep copy
// of `data.tournament` with the player's points, round time left and best place from `data`)
// and makes it the player's current tournament, after disconnecting the record it replaces. An
// answer without `data` or a failure lowers the overlay and reports what came.
namespace TournamentJoin {

using Json = platform::json::Json;
using Joined = std::function<void(const std::shared_ptr<TournamentVO>& record)>;
// The answer without data, or the failure record {error, message}.
using Failed = std::function<void(const Json& error)>;

// Sends the join of tournament `id`. The answer is taken only while `owner` lives; once it has
// gone the overlay is lowered and nothing else changes.
void start(std::int32_t id, double round_time, std::weak_ptr<const void> owner, Joined joined, Failed failed);

// What an answer does to the state: the new current record, or none when the answer has no
// `data` with a tournament record (then nothing changed).
std::shared_ptr<TournamentVO> accept(const ResponseEnvelope& answer);

}  // namespace TournamentJoin

}  // namespace zelvo
