/*
 * Merges one page of a score board into the shared Scores::Board that `board_` selects: paging
 * numbers, link and position are overwritten, rows are appended. `parseResponse` compares the
 * position, the total and the page numbers to decide whether the player needs a closing row of his
 * own, so the steps that store them have to run before it. The board outlives the handler, so what
 * one page leaves out is judged by what earlier pages stored.
 */
#include "utils/connections/serverBridges/ScoresBoardResponse.h"

#include <memory>

#include "storage/GameStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/vo/IgnoredRecord.h"
#include "utils/ExternalTrace.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace pj = platform::json;

ScoresBoardResponse::ScoresBoardResponse(Scores::BoardId board, const char* name, bool objectRows)
    : board_(board), name_(name), objectRows_(objectRows) {}

Scores::Board& ScoresBoardResponse::board() const { return MainServerVars::scores().board(board_); }

void ScoresBoardResponse::parseMeta(const Json& meta) {
    // A key that the answer lacks leaves the board's earlier value standing.
    Scores::Board& b = board();
    if (const Json* v = pj::find(meta, "currentPage")) b.currentPage = pj::toInt(*v);
    if (const Json* v = pj::find(meta, "pageCount")) b.pageCount = pj::toInt(*v);
    if (const Json* v = pj::find(meta, "totalCount")) b.totalCount = pj::toInt(*v);
}

void ScoresBoardResponse::parseLinks(const Json& links) {
    const Json* next = pj::find(links, "next");
    const Json* href = next ? pj::find(*next, "href") : nullptr;
    // Unlike the paging numbers, the link is cleared when "next" or its "href" is missing or null,
    // so a last page does not keep the link of the page before.
    board().nextPage = href && !href->is_null() ? pj::toText(*href) : std::string();
}

void ScoresBoardResponse::userPosition(std::int32_t position) {
    board().userPosition = position;
    MainServerVars::scores().place(board_, position);
}

void ScoresBoardResponse::parse(const ResponseEnvelope& envelope) {
    if (const Json* v = pj::find(envelope.record(), "current_user_zelvo")) board().userZelvo = pj::toInt(*v);
}

bool ScoresBoardResponse::appendRows(const Json& data) {
    ExternalTrace(name_ + " " + pj::stringify(data));
    const bool readable = data.is_array() || (objectRows_ && data.is_object());
    if (!readable) {
        // A null `data` counts as a page without rows and is not logged.
        if (!data.is_null()) logIgnoredRecord("score rows that are no list", data);
        return false;
    }
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    bool sawPlayer = false;
    Scores::Board& b = board();
    for (const Json& element : data) {
        if (!element.is_object()) {
            logIgnoredRecord("score row that is no record", element);
            continue;
        }
        auto row = std::make_shared<UserScoreInfo>(element);
        if (pj::isSet(element, "amulet")) row->newAmulet(makeParsed<AmuletVO>(*pj::find(element, "amulet")));
        // Without a current player no row counts as his, and the result stays false.
        if (player && row->id() == player->id()) sawPlayer = true;
        b.rows.push_back(std::move(row));
    }
    return sawPlayer;
}

// Gives 0 when there is no current player or he has no resources. It is virtual so that a board
// which counts other points can give its own figure.
std::int32_t ScoresBoardResponse::ownPoints() const {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    return resources ? resources->zelvo() : 0;
}

void ScoresBoardResponse::parseResponse(const Json& data) {
    const bool sawPlayer = appendRows(data);
    Scores::Board& b = board();
    Scores& scores = MainServerVars::scores();
    // A position of 0 means no rank. Setting it to the total makes the test below treat him as
    // standing at the end: with a total of 50 and a position of 0 it becomes 50, and if page 5 of
    // 5 lacks his row, one is added.
    if (b.userPosition == 0) b.userPosition = b.totalCount;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    // The player's own row closes the last page of a board that does not rank him.
    if (player && b.userPosition == b.totalCount && !sawPlayer && b.currentPage == b.pageCount) {
        auto row = std::make_shared<UserScoreInfo>();
        row->id(player->id());
        row->name(player->name());
        row->avatar(player->avatar());
        row->applyGlobalChakras(MainServerVars::user().chackras());
        const auto resources = player->resources();
        if (resources && resources->amulet()) row->newAmulet(resources->amulet());
        row->zelvo(ownPoints());
        b.rows.push_back(std::move(row));
        // Position and total follow the rows really held, not the server's total, so that the
        // position matches the row just added: 50 rows plus his own give 51 for both.
        const auto count = static_cast<std::int32_t>(b.rows.size());
        b.userPosition = count;
        b.totalCount = count;
        scores.place(board_, count);
        return;
    }
    // The place is written again because a position of 0 may have been replaced by the total
    // above.
    scores.place(board_, b.userPosition);
}

}  // namespace zelvo
