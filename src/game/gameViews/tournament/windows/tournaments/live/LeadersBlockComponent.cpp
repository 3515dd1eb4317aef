/*
 * Merges the record's top three with the player's own standing and shows the result as rows. init
 * draws once if there are entries and then listens on the live socket; a matching update replaces
 * the record's top_3 and goes through draw the first time and renderRows after that. renderRows
 * rebuilds all rows from the record, the current player and the running round, then fits the
 * background to the new height. The title, the content sprite and its line are made once and
 * outlive each rebuild.
 */
#include "gameViews/tournament/windows/tournaments/live/LeadersBlockComponent.h"

#include <string>

#include "gameViews/tournament/ui/LeadersItem.h"
#include "platform/canvas/Fonts.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "storage/tournament/TournamentVO.h"
#include "ui/components/draw/RectangleDrawer.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;

namespace {

// One entry of the list being placed: a top-three entry as the server sent it, or the player's
// own, with the mark of the player's row.
struct PlacedEntry {
    pj::Json data;
    bool current = false;
    bool own = false;
};

// Returns 0 for an entry without a user, which is why callers also require the player's id to be
// nonzero before they compare.
std::int32_t userId(const pj::Json& entry) {
    const pj::Json* user = pj::find(entry, "user");
    return user && user->is_object() ? pj::readInt(*user, "user_id", 0) : 0;
}

}  // namespace

// Covers a block that goes away without dispose; stopListening can run twice, as it clears its id
// and socket.
LeadersBlockComponent::~LeadersBlockComponent() { stopListening(); }

void LeadersBlockComponent::init(std::shared_ptr<Json> source) {
    // A second call would add a second listener and lose the id of the first.
    if (record_ || disposed()) return;
    record_ = source ? std::move(source) : std::make_shared<Json>(Json::object());
    const Json* top = pj::find(*record_, "top_3");
    if (top && top->is_array() && !top->empty()) draw();

    SoketIoClient* client = SoketConnect::socket();
    const auto live = client ? client->socket() : nullptr;
    if (!live) return;
    // Held weakly, so the block doesn't prolong the socket's life, and kept so that the listener
    // is later removed from the very socket it was added to.
    liveSocket_ = live;
    std::weak_ptr<LeadersBlockComponent> weak = weakSelf(*this);
    liveListener_ = live->addEventListener(CHANGE_TOP_3, [weak](platform::core::Event& e) {
        const auto self = weak.lock();
        if (!self || self->disposed() || !SoketIoClient::isEnable()) return;
        const auto* args = e.dataAs<Json>();
        // The event carries a list of arguments, and the payload is its first element.
        if (!args || !args->is_array() || args->empty() || !args->front().is_object()) return;
        self->onTopThree(args->front());
    });
}

// An update must name this record's tournament, otherwise it is ignored. A payload without a
// usable top3 list counts as an empty one and clears the old entries. The list is written into the
// shared record, so the item's other blocks see it as well.
void LeadersBlockComponent::onTopThree(const Json& payload) {
    if (!record_ || !pj::isSet(*record_, "id") || !pj::isSet(payload, "tournament_id")) return;
    if (pj::readInt(payload, "tournament_id") != pj::readInt(*record_, "id")) return;
    Json top = Json::array();
    if (const Json* rows = pj::find(payload, "top3"); rows && rows->is_array())
        for (const Json& row : *rows) top.push_back(row);
    (*record_)["top_3"] = std::move(top);
    if (drawn_) renderRows();
    else draw();
}

void LeadersBlockComponent::draw() {
    drawn_ = true;
    title_ = std::make_shared<GpuTextField>(WIDTH, TITLE_HEIGHT, TITLE, platform::canvas::Fonts::TITLE, TITLE_SIZE, TITLE_COLOR, true);
    title_->touchable(false);
    addChild(title_);
    // Rows and line share this sprite, so its height is what drawBackground measures.
    content_ = std::make_shared<platform::display::Sprite>();
    content_->y(CONTENT_Y);
    addChild(content_);
    if (auto line = MainTextureUI::createImgByName(MainTextureUI::SMALL_TOURNAMENTS_LEADER_DEL)) {
        line->width(LINE_WIDTH);
        line->x(LINE_X);
        line->touchable(false);
        content_->addChild(line);
    }
    renderRows();
}

// Each row's record is disposed before the row itself, while it can still be reached through the
// row.
void LeadersBlockComponent::clearRows() {
    for (const auto& row : rows_) {
        if (const auto& record = row->row()) record->dispose();
        row->removeFromParent();
        row->dispose();
    }
    rows_.clear();
}

// Needs record_ and content_, so it runs only once draw has made the content.
void LeadersBlockComponent::renderRows() {
    clearRows();
    const Json& record = *record_;
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const std::int32_t playerId = player ? player->id() : 0;
    const std::int32_t tournamentId = pj::readInt(record, "id", 0);
    // The player's running round counts here only when it is of this tournament.
    const auto running = TournamentUtils::getInstance().CurrentTournament();
    const bool ownRound = running && pj::isSet(record, "id") && running->id() == tournamentId;
    const bool hasSecond = pj::isSet(record, "second_count_zelvo");
    const bool roundsPlayed = pj::isSet(record, "current_round_count") && pj::readNumber(record, "current_round_count") != 0;

    std::vector<PlacedEntry> list;
    if (const Json* top = pj::find(record, "top_3"); top && top->is_array())
        for (const Json& entry : *top) list.push_back(PlacedEntry{entry});
    PlacedEntry own;
    own.own = own.current = true;
    // Built in the shape of a server entry, so both kinds pass through fromTopEntry alike. Without
    // a player it stays empty, and the branches below that would use it all require a player.
    if (player)
        own.data = {{"user",
                     {{"username", player->name()}, {"user_id", playerId}, {"avatar", player->avatar()}, {"facebook_id", player->facebook_id()}}},
                    {"tournament_zelvo", 0},
                    {"best_position", 0}};
    // Taken before anything is added, so it counts the server's entries alone. It bounds the
    // places that atPlace may be asked for, since atPlace checks nothing.
    const auto length = static_cast<std::int64_t>(list.size());
    auto atPlace = [&](std::int64_t place) -> PlacedEntry& { return list[static_cast<std::size_t>(place - 1)]; };
    // The entry at a place: marked when it is the player's, else replaced by his own.
    auto takePlace = [&](std::int64_t place) {
        PlacedEntry& entry = atPlace(place);
        if (playerId != 0 && userId(entry.data) == playerId) entry.current = true;
        else entry = own;
    };

    // Without second_count_zelvo the current place c decides: 5 adds a row, 2 marks or replaces
    // the second entry. With it, either place beyond 3 adds a row; a current place behind the best
    // one takes its spot, or adds a row if the list is too short; otherwise the entry at the best
    // place b is marked and keeps the server's data. An added or replacing entry carries c as its
    // place.
    if (player && roundsPlayed && ownRound) {
        const std::int64_t c = running->current_position();
        const std::int64_t b = pj::toInt(Json(running->best_position()));
        own.data["tournament_zelvo"] = pj::toInt(Json(running->second_count_zelvo()));
        own.data["best_position"] = c;
        if (!hasSecond) {
            if (c > 3) list.push_back(own);
            else if (c >= 1 && c <= length) takePlace(c);
        } else if (b > 3) {
            list.push_back(own);
        } else if (c > 3) {
            list.push_back(own);
        } else if (c > b) {
            if (c <= length) takePlace(c);
            else list.push_back(own);
        } else if (b >= 1 && b <= length) {
            atPlace(b).current = true;
        }
    } else if (player && pj::readInt(record, "best_position", 0) > 3) {
        own.data["tournament_zelvo"] =
            hasSecond ? pj::readInt(record, "second_count_zelvo") : pj::readInt(record, "tournament_zelvo", 0);
        own.data["best_position"] = pj::readInt(record, "best_position");
        list.push_back(own);
    }

    int n = 0;
    std::string shown;
    for (const PlacedEntry& entry : list) {
        const Json* user = pj::find(entry.data, "user");
        // A skipped entry isn't counted, so the rows after it close the gap.
        if (!user || !user->is_object()) continue;
        ++n;
        const auto amulet = entry.own && player && player->resources() ? player->resources()->amulet() : nullptr;
        auto row = PlayerTournamentVO::fromTopEntry(entry.data, entry.own, amulet);
        // The first three rows are numbered by their position in the list; a later row shows the
        // place it carries.
        const int place = n <= 3 ? n : row->best_position();
        // The second test serves the case without an own round, where no entry was marked above.
        const bool selected = entry.current || (roundsPlayed && !ownRound && playerId != 0 && userId(entry.data) == playerId);
        auto item = std::make_shared<LeadersItem>();
        item->init(place, row);
        item->isSelected(selected);
        // The rows stand at 1, 58 and 115; the fourth follows the wider step and stands at 3 * 60
        // + 1 = 181.
        item->y(n <= 3 ? (n - 1) * MEDAL_ROW_STEP + 1 : (n - 1) * ROW_STEP + 1);
        content_->addChild(item);
        rows_.push_back(item);
        shown += (shown.empty() ? "" : ", ") + std::to_string(place) + (selected ? "*" : "") + " " + row->player()->name() + " " +
                 std::to_string(row->tournament_zelvo());
    }
    // Comes after the rows, because the panel's height is taken from the filled content.
    drawBackground();
    DebugTrace::write("leaders block " + std::to_string(tournamentId) + ": rows " + shown);
}

void LeadersBlockComponent::drawBackground() {
    // Created once at index 0, so it lies behind the title and the content; later calls only draw
    // it at the new size. Content 200 high gives a panel of 260.
    if (!background_) {
        background_ = std::make_shared<RectangleDrawer>();
        background_->round(PANEL_ROUND);
        background_->lineColor(PANEL_BORDER);
        background_->lineThickness(1);
        background_->touchable(false);
        addChildAt(background_, 0);
    }
    background_->init(0x000000, WIDTH, static_cast<int>(content_->height() + PANEL_EXTRA), PANEL_ALPHA);
}

void LeadersBlockComponent::stopListening() {
    if (const auto live = liveSocket_.lock(); live && liveListener_) live->removeEventListener(liveListener_);
    liveListener_ = 0;
    liveSocket_.reset();
}

void LeadersBlockComponent::dispose() {
    // Nothing is left to release on a second call.
    if (disposed()) return;
    stopListening();
    clearRows();
    // With the record gone, onTopThree returns before it touches anything.
    record_.reset();
    title_.reset();
    content_.reset();
    background_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
