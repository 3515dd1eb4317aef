#include "gameViews/userProfileAndFunds/zelvo/ZelvoInfoView.h"

#include <string>

#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/tournament/TournamentUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {
std::shared_ptr<GpuTextField> lineLabel(const std::string& text, double x, double width, bool bold) {
    auto label = std::make_shared<GpuTextField>(width, 20, text, "Arial", 14, ZelvoInfoView::COLOR, bold);
    label->hAlign(platform::canvas::TextAlign::Left);
    label->vAlign(platform::canvas::VerticalAlign::Top);
    label->touchable(false);
    label->x(x);
    label->y(11);
    return label;
}
}  // namespace

ZelvoInfoView::~ZelvoInfoView() { release(); }

void ZelvoInfoView::initClass() {
    background_ = MainTextureUI::createImgByName(MainTextureUI::NALANCE_ZELVO_VALUE);
    if (background_) addChild(background_);
    mIcon_ = MainTextureUI::createImgByName(MainTextureUI::GAME_ZELVOPOINT_ICON);
    if (mIcon_) {
        mIcon_->x(OFFSET);
        mIcon_->y(8);
        addChild(mIcon_);
    }
    caption_ = addChild(lineLabel("ZELVO", 15, 200, false));
    value_ = addChild(lineLabel("0", 75, 200, true));
    auto& hub = TournamentUtils::getInstance();
    started_ = hub.addEventListener(TournamentUtils::TOURNAMENT_STARTED, [this] { tournamentLook(true); });
    ended_ = hub.addEventListener(TournamentUtils::TOURNAMENT_ENDED, [this] { tournamentLook(false); });
    tournamentLook(hub.isStarted());
}

void ZelvoInfoView::zelvo(std::int32_t value) {
    if (value_) value_->text(std::to_string(value));
}

void ZelvoInfoView::tournamentLook(bool on) {
    const std::uint32_t colour = on ? TOURNAMENT_COLOR : COLOR;
    if (caption_) caption_->color(colour);
    if (value_) value_->color(colour);
    if (background_) background_->visible(!on);
}

void ZelvoInfoView::release() {
    auto& hub = TournamentUtils::getInstance();
    if (started_) hub.removeEventListener(started_);
    if (ended_) hub.removeEventListener(ended_);
    started_ = ended_ = 0;
}

void ZelvoInfoView::dispose() {
    release();
    GameSprite::dispose();
}

}  // namespace zelvo
