/*
 * Builds the top-three table once from a JSON record: headers, a line, then one row per entry of
 * `top_3`. Each entry becomes a display-only player and tournament record, which a LeaderItem
 * draws. The list keeps its items in `rows_` so that dispose can reach their records before the
 * display tree goes.
 */
#include "gameViews/tournament/windows/LeaderList.h"

#include "gameViews/tournament/windows/LeaderItem.h"
#include "platform/canvas/Fonts.h"
#include "storage/GameStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;

namespace {

constexpr double HEADER_HEIGHT = 18;
// Works out to 24, so the rows stand at 24, 83 and 142.
constexpr double ROWS_Y = HEADER_HEIGHT + 3 + 3;

// The display-only player of a top-three entry.
std::shared_ptr<PlayerVO> playerOf(const pj::Json& entry) {
    // An entry without a `user` object still yields a player, with nothing filled in, so callers
    // need no null check.
    auto player = std::make_shared<PlayerVO>();
    const pj::Json* user = pj::find(entry, "user");
    if (!user || !user->is_object()) return player;
    player->name(pj::readText(*user, "username", ""));
    player->id(pj::readInt(*user, "user_id", 0));
    player->facebook_id(pj::readText(*user, "facebook_id", ""));
    player->avatar(pj::readText(*user, "avatar", ""));
    if (const pj::Json* record = pj::find(*user, "amulet"); record && record->is_object())
        player->resources()->changeAmulet(makeParsed<AmuletVO>(*record));
    return player;
}

}  // namespace

LeaderList::~LeaderList() = default;

void LeaderList::header(const char* text, double x) {
    auto field = std::make_shared<GpuTextField>(120, HEADER_HEIGHT, text, platform::canvas::Fonts::ARIAL, 12, HEADER_BROWN);
    field->hAlign(platform::canvas::TextAlign::Left);
    field->touchable(false);
    field->x(x);
    addChild(field);
}

// `built_` is set before the list is looked at, so a first call without `top_3` uses up the only
// build: later calls add no rows.
void LeaderList::init(const pj::Json& source) {
    if (built_) return;
    built_ = true;
    header("Place", 20);
    header("Silver Jackpot", 235);
    header("Zelvo Jackpot", 336);
    if (auto line = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE)) {
        line->width(WIDTH);
        line->y(HEADER_HEIGHT + 1);
        line->touchable(false);
        addChild(line);
    }
    const pj::Json* top3 = source.is_object() ? pj::find(source, "top_3") : nullptr;
    if (!top3 || !top3->is_array()) return;
    const auto& current = GameStorage::getInstance().playerStorage()->current();
    int number = 0;
    for (const pj::Json& entry : *top3) {
        ++number;
        // An entry that is not an object still takes its number and its place, with zeros for its
        // figures.
        const pj::Json record = entry.is_object() ? entry : pj::Json::object();
        auto row = std::make_shared<PlayerTournamentVO>();
        row->tournament_zelvo(pj::readInt(record, "tournament_zelvo", 0));
        row->tournament_silver(pj::readInt(record, "silver_win", 0));
        row->best_position(pj::readInt(record, "best_position", 0));
        row->allowUpdateZelvo(false);
        row->allowUpdatePosition(false);
        const auto player = playerOf(record);
        row->player(player);
        auto item = std::make_shared<LeaderItem>();
        item->init(number, row, pj::readInt(record, "silver_win", 0), pj::readInt(record, "zelvo_win", 0));
        const pj::Json* user = pj::find(record, "user");
        // The id must be present in the entry: a missing one reads as 0, which alone must not
        // count as a match.
        if (current && user && user->is_object() && pj::isSet(*user, "user_id") && player->id() == current->id())
            item->isSelected(true);
        item->y(ROWS_Y + (number - 1) * ROW_STEP);
        addChild(item);
        rows_.push_back(item);
    }
}

void LeaderList::dispose() {
    // The records are disposed while the items can still be reached through `rows_`; clearing
    // first would lose the way to them.
    for (const auto& item : rows_)
        if (item && item->row()) item->row()->dispose();
    rows_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
