/*
 * Fills a player's game counters from a server record and announces later writes to them. Parsing
 * stores straight into the fields, so no counter event goes out, and ends with Vo's own step. The
 * three counter setters share one helper that compares, stores and dispatches, while the two win
 * announcements pass their amount on without storing it.
 */
#include "storage/player/GameVO.h"

#include "storage/vo/ValueChange.h"

namespace zelvo {

namespace pj = platform::json;

void GameVO::parseServerResponse(const Json& record) {
    if (const Json* v = pj::find(record, "free_spins")) free_spins_ = pj::toInt(*v);
    if (const Json* v = pj::find(record, "last_vadar"); v && v->is_array()) {
        ReelWindow window;
        for (const Json& drum : *v) {
            std::vector<std::int32_t> cells;
            // A drum that is no array still adds an empty entry, so later drums keep their
            // position: [[1,2],7,[3]] gives {1,2}, {}, {3}.
            if (drum.is_array())
                for (const Json& cell : drum) cells.push_back(pj::toInt(cell));
            window.push_back(std::move(cells));
        }
        last_vadar_ = std::move(window);
    }
    if (const Json* v = pj::find(record, "last_silver_win")) last_silver_win_ = pj::toInt(*v);
    if (const Json* v = pj::find(record, "last_zelvo_win")) last_zelvo_win_ = pj::toInt(*v);
    Vo::parseServerResponse(record);
}

void GameVO::bigWin(std::int32_t amount) { dispatchEventWith(BIG_WIN, false, amount); }
void GameVO::ZelvoReel(std::int32_t amount) { dispatchEventWith(ZELVO_REEL, false, amount); }

void GameVO::free_spins(std::int32_t value) { change(free_spins_, value, GAME_CHANGE_FREE_SPINS); }
void GameVO::last_zelvo_win(std::int32_t value) { change(last_zelvo_win_, value, GAME_CHANGE_LAST_ZELVO_WIN); }
void GameVO::last_silver_win(std::int32_t value) { change(last_silver_win_, value, GAME_CHANGE_LAST_SILVER_WIN); }

void GameVO::change(std::int32_t& field, std::int32_t value, const char* event) {
    if (field == value) return;
    const std::int32_t old = field;
    // Stored before the event, so a listener that reads the counter already sees the new value;
    // writing 3 over 5 sends ValueChange{5, 3}.
    field = value;
    dispatchEventWith(event, false, ValueChange{old, value, std::nullopt});
}

}  // namespace zelvo
