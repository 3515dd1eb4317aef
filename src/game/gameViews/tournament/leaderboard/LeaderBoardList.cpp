/*
 * Builds the leaderboard rows from the record's top three and the player's own places. `init`
 * builds once and then listens to the record, whose changes reach `build` through `onChange`.
 * While the game's barrel is locked, the rebuild waits for `BARREL_STOPPED`. `build` first
 * assembles a working list of entries, works the player's own row into it, and then makes one item
 * per entry; `UPDATED` goes out only when the number of rows has changed.
 */
#include "gameViews/tournament/leaderboard/LeaderBoardList.h"

#include <cstdint>
#include <string>

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/tournament/leaderboard/LeaderBoardListItem.h"
#include "platform/json/Json.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// One entry of the working list: a top-three row as the server sent it, or the player's own.
struct WorkingEntry {
    pj::Json data;
    bool own = false;
    // The own record's amulet is the one the player wears, not a server record.
    std::shared_ptr<IAmulet> amulet;
    // Tells an own entry whose `amulet` is null from a server row, where it is null too.
    bool hasOwnAmulet = false;
};

// 0 stands for an entry without a user id.
std::int32_t userId(const pj::Json& entry) {
    const pj::Json* user = pj::find(entry, "user");
    return user && user->is_object() ? pj::readInt(*user, "user_id", 0) : 0;
}

}  // namespace

LeaderBoardList::~LeaderBoardList() { stopWaiting(); }

void LeaderBoardList::init(std::shared_ptr<TournamentVO> record) {
    // Guards against a second call, which would add the record's listeners twice.
    if (record_ || !record) return;
    record_ = std::move(record);
    if (auto line = MainTextureUI::createImgByName(MainTextureUI::SMALL_TOURNAMENTS_LEADER_DEL)) {
        line->width(LeadersItem::LINE_WIDTH);
        line->x(25);
        addChild(line);
    }
    build();
    std::weak_ptr<LeaderBoardList> weak = weakSelf(*this);
    for (const char* type : {TournamentVO::CHANGE_RANKING, TournamentVO::CHANGE_TOP_3})
        recordListeners_.push_back(record_->addEventListener(type, [weak] {
            const auto self = weak.lock();
            if (self && !self->disposed()) self->onChange();
        }));
}

void LeaderBoardList::onChange() {
    const auto model = GameMain::main()->model();
    if (!model || !model->isBarrelLocked()) {
        build();
        return;
    }
    // One listener is enough for any number of changes during a spin, because `build` reads the
    // record's state when the barrel stops.
    if (stopListener_) return;
    model_ = model;
    std::weak_ptr<LeaderBoardList> weak = weakSelf(*this);
    stopListener_ = model->addEventListener(GameModel::BARREL_STOPPED, [weak] {
        const auto self = weak.lock();
        if (!self || self->disposed()) return;
        // Ends the wait before building, so the listener fires once and the next locked change can
        // register a new one.
        self->stopWaiting();
        self->build();
    });
}

void LeaderBoardList::build() {
    // Rows are never updated in place here: each build drops them all and starts again.
    for (const auto& row : rows_) {
        row->removeFromParent();
        row->dispose();
    }
    rows_.clear();
    ++builds_;

    const auto& current = GameStorage::getInstance().playerStorage()->current();
    const std::int32_t playerId = current ? current->id() : 0;

    std::vector<WorkingEntry> work;
    // The entries are copied, so marking or replacing one below leaves the record's own top three
    // untouched.
    if (record_->top_3().is_array())
        for (const auto& entry : record_->top_3()) work.push_back(WorkingEntry{entry, false, nullptr, false});
    const std::size_t n = work.size();
    const std::int32_t cp = record_->current_position();
    const auto bp = pj::toInt(pj::Json(record_->best_position()));

    WorkingEntry own;
    own.own = true;
    own.hasOwnAmulet = true;
    // `best_position` carries the current place here, because a row below the third takes its
    // shown number from that field.
    own.data = {{"tournament_zelvo", record_->second_count_zelvo()}, {"best_position", cp}, {"current", true}};
    if (current) {
        own.data["user"] = {{"username", current->name()},
                            {"user_id", current->id()},
                            {"avatar", current->avatar()},
                            {"facebook_id", current->facebook_id()}};
        if (const auto resources = current->resources()) own.amulet = resources->amulet();
    } else {
        own.data["user"] = pj::Json::object();
    }
    // The entry at a place (from 1): marked as the player's own when it is his, else replaced by
    // his own record.
    auto takePlace = [&](std::int32_t place) {
        WorkingEntry& entry = work[static_cast<std::size_t>(place - 1)];
        // Without a player `playerId` is 0, the same value `userId` gives for a row with no user,
        // so 0 must not count as a match.
        if (userId(entry.data) == playerId && playerId != 0) entry.own = true;
        else entry = own;
    };
    const bool firstRound = record_->current_round_count() == 1;
    // In the first round only the current place matters. Place 5 adds the own row at the end,
    // place 2 takes over the second row, and 0 adds nothing.
    if (firstRound) {
        if (cp > 3) work.push_back(own);
        else if (cp >= 1 && static_cast<std::size_t>(cp) <= n) takePlace(cp);
    } else if (bp > 3 || cp > 3) {
        work.push_back(own);
    } else if (cp > bp) {
        if (static_cast<std::size_t>(cp) <= n) takePlace(cp);
        else work.push_back(own);
    } else if (bp >= 1 && static_cast<std::size_t>(bp) <= n) {
        work[static_cast<std::size_t>(bp - 1)].own = true;
    }

    int i = 0;
    for (const WorkingEntry& entry : work) {
        const pj::Json* user = pj::find(entry.data, "user");
        if (!user || !user->is_object()) continue;
        // Counted after the skip, so entries without a user leave no gap between the rows.
        ++i;
        auto row = PlayerTournamentVO::fromTopEntry(entry.data, entry.hasOwnAmulet, entry.amulet);
        const auto& player = row->player();

        auto item = std::make_shared<LeaderBoardListItem>();
        const int place = i <= 3 ? i : row->best_position();
        if (entry.own) {
            row->allowUpdateZelvo(true);
            row->allowUpdatePosition(true);
        }
        item->init(place, row);
        if (entry.own) item->isSelected(true);
        // Marks the player's other row: with best 2 and current 7, row 2 gets the best mark and
        // the added row is the selected one.
        if (!item->isSelected() && player->id() == playerId && i <= 3) item->isBestPosition(true);
        item->y(i <= 3 ? (i - 1) * TOP_ROW_HEIGHT + 1 : (i - 1) * ROW_HEIGHT + 1);
        addChild(item);
        rows_.push_back(item);
    }
    std::string shown;
    for (const auto& row : rows_)
        shown += (shown.empty() ? "" : ", ") + std::to_string(row->place()) + (row->isSelected() ? "*" : "") + " " +
                 row->nameText()->text() + " " + row->pointsText()->text();
    DebugTrace::write("leaderboard: rows " + shown);
    // Sent last, when all rows are in place, so that a listener measuring the list gets its new
    // height.
    if (rows_.size() != shownRows_) {
        shownRows_ = rows_.size();
        dispatchEventWith(UPDATED);
    }
}

// Harmless when nothing is awaited. The model is held weakly and may be gone, but the id is
// cleared in either case so `onChange` can wait again.
void LeaderBoardList::stopWaiting() {
    if (const auto model = model_.lock(); model && stopListener_) model->removeEventListener(stopListener_);
    stopListener_ = 0;
    model_.reset();
}

void LeaderBoardList::dispose() {
    if (disposed()) return;
    stopWaiting();
    // The listeners must go before `record_` is released below, since their ids can only be
    // removed through it.
    if (record_)
        for (const auto id : recordListeners_) record_->removeEventListener(id);
    recordListeners_.clear();
    for (const auto& row : rows_) row->dispose();
    rows_.clear();
    record_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
