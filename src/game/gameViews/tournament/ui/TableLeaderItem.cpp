/*
 * Fills a leader row once: the base row first, then the won figures, then the `rowMade` hook,
 * which can therefore count on all of them. Subclasses supply each figure's text and x. An amount
 * of 0 or less leaves its text null, so callers of the text getters must allow for that.
 */
#include "gameViews/tournament/ui/TableLeaderItem.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::GpuTextField;

void TableLeaderItem::init(int place, std::shared_ptr<PlayerTournamentVO> player, std::int32_t silver, std::int32_t zelvo) {
    if (filled_) return;
    filled_ = true;
    // The qualified call matters: a plain two-argument `init` would re-enter through the override
    // and stop at `filled_`.
    LeadersItem::init(place, std::move(player));
    if (silver > 0) silver_ = placed(figure(silver, SILVER_GREY), silverX());
    if (zelvo > 0) zelvo_ = placed(figure(zelvo, POINTS_ORANGE), zelvoX());
    rowMade();
}

std::shared_ptr<GpuTextField> TableLeaderItem::placed(std::shared_ptr<GpuTextField> text, double x) {
    text->hAlign(platform::canvas::TextAlign::Left);
    text->autoScale(true);
    text->touchable(false);
    text->x(x);
    addChild(text);
    return text;
}

void TableLeaderItem::addTableLine(double width, double y) {
    auto line = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE);
    if (!line) return;
    line->width(width);
    line->y(y);
    line->touchable(false);
    addChild(line);
}

const TextureEntry& TableLeaderItem::highlightEntry() const { return MainTextureUI::SMALL_TOURNAMENTS_LEADER_SELECTED_LONG; }

void TableLeaderItem::dispose() {
    silver_.reset();
    zelvo_.reset();
    LeadersItem::dispose();
}

}  // namespace zelvo
