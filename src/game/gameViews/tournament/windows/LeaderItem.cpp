#include "gameViews/tournament/windows/LeaderItem.h"

#include <string>

#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::GpuTextField;

void LeaderItem::init(int place, std::shared_ptr<PlayerTournamentVO> player, std::int32_t silver, std::int32_t zelvo) {
    if (filled_) return;
    filled_ = true;
    LeadersItem::init(place, std::move(player));
    if (silver > 0) silver_ = figure(silver, SILVER_X, SILVER_GREY);
    if (zelvo > 0) zelvo_ = figure(zelvo, ZELVO_X, POINTS_ORANGE);
    if (auto line = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE)) {
        line->width(WIDTH);
        line->y(ROW_LINE_Y);
        line->touchable(false);
        addChild(line);
    }
}

std::shared_ptr<GpuTextField> LeaderItem::figure(std::int32_t value, double x, std::uint32_t color) {
    auto text = std::make_shared<GpuTextField>(100, 46, std::to_string(value), platform::canvas::Fonts::TITLE, 37, color);
    text->hAlign(platform::canvas::TextAlign::Left);
    text->autoScale(true);
    text->touchable(false);
    text->x(x);
    text->y(8);
    addChild(text);
    return text;
}

const TextureEntry& LeaderItem::highlightEntry() const { return MainTextureUI::SMALL_TOURNAMENTS_LEADER_SELECTED_LONG; }

void LeaderItem::dispose() {
    silver_.reset();
    zelvo_.reset();
    LeadersItem::dispose();
}

}  // namespace zelvo
