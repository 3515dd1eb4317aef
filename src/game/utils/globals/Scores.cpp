/*
 * Fills the paging and position fields of the four boards from JSON, maps a board id to its field
 * in the places record, and works out the friends place from the player storage. The table's
 * setters write into the board slots, while both place overloads go through places_, so that
 * pointer has to be non-null when they run. updateFriendsPlaces writes the same record and then
 * notifies the top panel.
 */
#include "utils/globals/Scores.h"

#include <string>

#include "gameViews/GameMain.h"
#include "gameViews/TopButtonPanel/TopButtonPanelController.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

Scores::Scores(const Json& object) { newValues(object); }

const platform::json::PropertyTable<Scores>& Scores::properties() {
    // The paging and position fields by name; rows, the prize amulet and the places are no
    // server values.
    static const auto table = [] {
        platform::json::PropertyTable<Scores> t;
        struct Names {
            const char* lower;
            const char* upper;
            BoardId id;
        };
        const Names boards[] = {{"daily", "Daily", BoardId::Daily},
                                {"weekly", "Weekly", BoardId::Weekly},
                                {"allTime", "AllTime", BoardId::AllTime},
                                {"friends", "Friends", BoardId::Friends}};
        for (const Names& names : boards) {
            const BoardId id = names.id;
            const std::string lower = names.lower;
            // For AllTime this gives "mAllTime", so its keys are "allTimeNextPage" and
            // "allTimeUserPosition" beside "mAllTimeCurrentPage", "mAllTimePageCount",
            // "mAllTimeTotalCount" and "mAllTimeUserZelvo".
            const std::string m = std::string("m") + names.upper;
            // The id is captured by value because the setters outlive this loop; the record
            // arrives as an argument, so one table serves every Scores.
            t.setter<std::string>(lower + "NextPage", [id](Scores& s, std::string v) { s.board(id).nextPage = std::move(v); });
            t.setter<std::int32_t>(lower + "UserPosition", [id](Scores& s, std::int32_t v) { s.board(id).userPosition = v; });
            t.setter<std::int32_t>(m + "CurrentPage", [id](Scores& s, std::int32_t v) { s.board(id).currentPage = v; });
            t.setter<std::int32_t>(m + "PageCount", [id](Scores& s, std::int32_t v) { s.board(id).pageCount = v; });
            t.setter<std::int32_t>(m + "TotalCount", [id](Scores& s, std::int32_t v) { s.board(id).totalCount = v; });
            t.setter<std::int32_t>(m + "UserZelvo", [id](Scores& s, std::int32_t v) { s.board(id).userZelvo = v; });
        }
        return t;
    }();
    return table;
}

std::int32_t Scores::place(BoardId id) const {
    switch (id) {
        case BoardId::Daily: return places_->by_day();
        case BoardId::Weekly: return places_->by_weekly();
        case BoardId::AllTime: return places_->by_all_time();
        case BoardId::Friends: return places_->by_friends_list();
    }
    // Reached just for a value that is none of the enumerators.
    return 0;
}

void Scores::place(BoardId id, std::int32_t value) {
    switch (id) {
        case BoardId::Daily: places_->by_day(value); break;
        case BoardId::Weekly: places_->by_weekly(value); break;
        case BoardId::AllTime: places_->by_all_time(value); break;
        case BoardId::Friends: places_->by_friends_list(value); break;
    }
}

void Scores::updateFriendsPlaces() {
    auto& storage = *GameStorage::getInstance().playerStorage();
    const auto& current = storage.current();
    if (!current) return;
    const std::int32_t points = current->scoreFriendsSortIndex();
    // Starts at first place and moves down one for each friend strictly ahead: with 50 points
    // against friends at 80, 50 and 20 the place is 2.
    std::int32_t place = 1;
    for (const auto& friend_ : storage.getFilteredList({{"isFriend", true}, {"inGame", true}})) {
        if (friend_->id() != current->id() && friend_->scoreFriendsSortIndex() > points) ++place;
    }
    places_->by_friends_list(place);
    // The place is stored first and kept even while there is no main view or top panel to show it.
    if (const auto main = GameMain::main(); main && main->topButtonPanel()) main->topButtonPanel()->updatePlaces();
}

}  // namespace zelvo
