#include "gameViews/tournament/windows/tournaments/archive/ArchiveLeaderItem.h"

#include <string>

#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::GpuTextField;

void ArchiveLeaderItem::init(int place, std::shared_ptr<PlayerTournamentVO> player, std::int32_t silver, std::int32_t zelvo) {
    if (filled_) return;
    filled_ = true;
    LeadersItem::init(place, std::move(player));
    if (silver > 0) silver_ = figure(silver, SILVER_X, SILVER_GREY);
    if (zelvo > 0) zelvo_ = figure(zelvo, ZELVO_X, POINTS_ORANGE);
}

std::shared_ptr<GpuTextField> ArchiveLeaderItem::figure(std::int32_t value, double x, std::uint32_t color) {
    auto text = std::make_shared<GpuTextField>(140, 44, std::to_string(value), platform::canvas::Fonts::TITLE, 34, color, true);
    text->hAlign(platform::canvas::TextAlign::Left);
    text->autoScale(true);
    text->touchable(false);
    text->x(x);
    text->y(topMargin() + 6);
    addChild(text);
    return text;
}

void ArchiveLeaderItem::addLine(double /*x*/, double y) {
    auto line = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE);
    if (!line) return;
    line->width(WIDTH);
    line->y(y);
    line->touchable(false);
    addChild(line);
}

const TextureEntry& ArchiveLeaderItem::highlightEntry() const { return MainTextureUI::SMALL_TOURNAMENTS_LEADER_SELECTED_LONG; }

void ArchiveLeaderItem::dispose() {
    silver_.reset();
    zelvo_.reset();
    LeadersItem::dispose();
}

}  // namespace zelvo
