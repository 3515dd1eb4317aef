#pragma once

#include <cstdint>

#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "core/server/RequestPreset.h"
#include "platform/json/Json.h"

namespace zelvo {

// The tournaments window's model: the live list, the archive pages and the join. Of the two
// lists only the request asked for last is awaited: `dropAwaited` (or a newer request) makes the
// answer of the one before it change nothing. One join runs at a time.
class MTournamentWindow : public BaseWindowModel {
public:
    // Data: the whole answer (Json).
    static constexpr const char* RECEIVED_LIVE_TOURNAMENTS = "received_live_tournaments";
    static constexpr const char* RECEIVED_ARCHIVE_TOURNAMENTS = "received_archive_tournaments";
    // Data: the failure record {error, message} (Json).
    static constexpr const char* RECEIVED_ERROR = "received_error";
    // Data: the new record (std::shared_ptr<TournamentVO>).
    static constexpr const char* HAS_JOIN_TOURNAMENT = "has_join_tournament";
    // Data: the answer without data, or the failure record (Json).
    static constexpr const char* ERROR_JOIN_TOURNAMENT = "error_join_tournament";

    void GetLiveTournaments();
    void GetArchiveTournaments(bool isOnlyMy, std::int32_t currentPage = 1);
    // Stops awaiting the list request in flight; its answer, when it comes, is dropped.
    void dropAwaited() { awaited_ = 0; }
    bool awaiting() const { return awaited_ != 0; }

    // Joins tournament `id`; `round_time` of `tournament` sizes the overlay's waiting form. A join
    // asked for while one is awaited is dropped.
    void JoinTournament(std::int32_t id, const platform::json::Json& tournament);
    bool joining() const { return joining_; }
    // The record of the last join asked for.
    const platform::json::Json& lastJoined() const { return lastJoined_; }

    void dispose() override;

private:
    // Sends a list request; its answer goes out as `event`, a failure as "received_error", while
    // it is still the one awaited.
    void sendList(const RequestPreset& preset, const platform::json::Json& params, const char* event);

    std::uint64_t awaited_ = 0;
    std::uint64_t lastRequest_ = 0;
    bool joining_ = false;
    platform::json::Json lastJoined_ = platform::json::Json::object();
};

}  // namespace zelvo
