/*
 * Lays out the results of an ended tournament from its JSON record. init draws the headers, then
 * works on a copy of the top_3 list, to which it may add the current player, and turns each usable
 * entry into a row object and a row item. The closing line goes in last because its place depends
 * on the last row's bottom edge. The row objects are made here and disposed of here.
 */
#include "gameViews/tournament/windows/tournaments/archive/LeadersListComponent.h"

#include "gameViews/tournament/windows/tournaments/archive/ArchiveLeaderItem.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "storage/GameStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/player/PlayerVO.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "ui/components/draw/RectangleDrawer.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;

namespace {

// The display-only player of a table entry.
std::shared_ptr<PlayerVO> playerOf(const pj::Json& user) {
    auto player = std::make_shared<PlayerVO>();
    player->name(pj::readText(user, "username", ""));
    player->id(pj::readInt(user, "user_id", 0));
    player->facebook_id(pj::readText(user, "facebook_id", ""));
    player->avatar(pj::readText(user, "avatar", ""));
    if (const pj::Json* record = pj::find(user, "amulet"); record && record->is_object())
        player->resources()->changeAmulet(makeParsed<AmuletVO>(*record));
    return player;
}

// Returns a pointer into the entry, valid only while that entry lives and is unchanged, or null
// when it has no user object.
const pj::Json* userOf(const pj::Json& entry) {
    const pj::Json* user = entry.is_object() ? pj::find(entry, "user") : nullptr;
    return user && user->is_object() ? user : nullptr;
}

}  // namespace

LeadersListComponent::~LeadersListComponent() = default;

void LeadersListComponent::header(const char* text, double x) {
    auto field = std::make_shared<GpuTextField>(140, 18, text, platform::canvas::Fonts::ARIAL, 12, HEADER_BROWN);
    field->hAlign(platform::canvas::TextAlign::Left);
    field->touchable(false);
    field->x(x);
    addChild(field);
}

void LeadersListComponent::init(const pj::Json& source) {
    // A second call would add every header and row again, so it is ignored, even when the first
    // one found no top_3 list.
    if (built_) return;
    built_ = true;
    header("Place", 27);
    header("Silver Jackpot", 300);
    header("Zelvo Jackpot", 450);
    if (auto line = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE)) {
        line->width(WIDTH);
        line->y(HEADER_HEIGHT);
        line->touchable(false);
        addChild(line);
    }
    const pj::Json* top3 = source.is_object() ? pj::find(source, "top_3") : nullptr;
    // Without a list the table stays at its headers: no rows box and no closing line are made.
    if (!top3 || !top3->is_array()) return;

    const auto& current = GameStorage::getInstance().playerStorage()->current();
    const std::int32_t ownId = current ? current->id() : 0;
    // Copied because the player's own entry may be appended, while the source is const.
    pj::Json entries = *top3;
    bool ownListed = false;
    for (const pj::Json& entry : entries)
        if (const pj::Json* user = userOf(entry); user && pj::readInt(*user, "user_id", 0) == ownId) ownListed = true;
    const std::int32_t bestPosition = pj::readInt(source, "best_position", 0);
    // The added entry has no position or winnings: its place is passed to the item from
    // best_position, and its winnings are 0.
    if (current && !ownListed && bestPosition > 3) {
        entries.push_back({{"tournament_zelvo", pj::readInt(source, "tournament_zelvo", 0)},
                           {"user",
                            {{"user_id", current->id()},
                             {"avatar", current->avatar()},
                             {"username", current->name()},
                             {"facebook_id", current->facebook_id()}}}});
    }

    rowsBox_ = std::make_shared<platform::display::Sprite>();
    rowsBox_->y(ROWS_Y);
    addChild(rowsBox_);
    int number = 0;
    double bottom = 0;
    for (const pj::Json& entry : entries) {
        const pj::Json* user = userOf(entry);
        if (!user) continue;
        // Counted after the user check, so a skipped entry leaves no gap in the places or in the
        // layout.
        ++number;
        const bool top = number <= 3;
        auto row = std::make_shared<PlayerTournamentVO>();
        row->tournament_zelvo(pj::readInt(entry, "tournament_zelvo", 0));
        row->best_position(pj::readInt(entry, "position", 0));
        row->allowUpdateZelvo(false);
        row->allowUpdatePosition(false);
        const auto player = playerOf(*user);
        row->player(player);
        auto item = std::make_shared<ArchiveLeaderItem>();
        item->init(top ? number : bestPosition, row, top ? pj::readInt(entry, "silver_win", 0) : 0,
                   top ? pj::readInt(entry, "zelvo_win", 0) : 0);
        // A missing user_id reads as 0, so the field must be present before an equal id counts as
        // the player's own.
        if (current && pj::isSet(*user, "user_id") && player->id() == ownId) item->isSelected(true);
        // Row 3 stands at 2 * 62 = 124. Row 4 stands at 195 instead of 186, which sets it 9 px
        // apart from the top three.
        item->y(top ? (number - 1) * ROW_STEP : FOURTH_ROW_Y + (number - 4) * ROW_STEP);
        rowsBox_->addChild(item);
        rows_.push_back(item);
        bottom = item->y() + item->height();
    }

    closing_ = std::make_shared<RectangleDrawer>();
    closing_->init(LINE_BROWN, 700, 1);
    closing_->touchable(false);
    closing_->x(-50);
    // The bottom is measured inside the rows box, so the box's own offset is added: a bottom of
    // 180 gives 22 + 180 + 30 = 232. With no rows the line stands at 52.
    closing_->y(ROWS_Y + bottom + CLOSING_GAP);
    addChild(closing_);
}

void LeadersListComponent::dispose() {
    // The row objects are reached through the items, so this must run before the list is cleared.
    for (const auto& item : rows_)
        if (item && item->row()) item->row()->dispose();
    rows_.clear();
    closing_.reset();
    rowsBox_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
