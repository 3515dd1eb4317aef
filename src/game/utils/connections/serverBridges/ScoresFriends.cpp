/*
 * Appends the page with `appendRows` alone, passing over the base `parseResponse` and its closing
 * row, then reorders the whole list held so far.
 */
#include "utils/connections/serverBridges/ScoresFriends.h"

#include <algorithm>
#include <cstddef>

#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"
#include "utils/globals/MainServerVars.h"

namespace zelvo {

void ScoresFriends::parseResponse(const Json& data) {
    appendRows(data);
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    Scores::Board& b = board();
    // A position of 0 is none, and one below that would put the row before the list.
    if (!player || b.userPosition < 1) return;
    auto& rows = b.rows;
    const auto own = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row->id() == player->id(); });
    if (own == rows.end()) return;
    const auto index = static_cast<std::size_t>(own - rows.begin());
    // Places count from 1 and indexes from 0, so place 3 is index 2.
    const auto target = static_cast<std::size_t>(b.userPosition - 1);
    if (index == target) return;
    // The row is copied first, because the erase destroys the element.
    auto row = *own;
    rows.erase(own);
    // The erase shortened the list: with 5 rows and place 9, target 8 is cut to 4, the end.
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(std::min(target, rows.size())), std::move(row));
}

}  // namespace zelvo
