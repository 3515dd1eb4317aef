/*
 * Lays out the title, the badge and the description, then starts a one-second timer that counts
 * down the time to the final results. The countdown is written into the shared record, so other
 * holders of that record see it too. `stopTimer` ends it when the time runs out, on `dispose` and
 * in the destructor.
 */
#include "gameViews/tournament/leaderboard/LeaderBoardHeader.h"

#include "platform/canvas/Fonts.h"
#include "storage/tournament/TournamentVO.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"
#include "utils/helpers/TimeHelper.h"

namespace zelvo {

using platform::canvas::GpuTextField;

LeaderBoardHeader::~LeaderBoardHeader() { stopTimer(); }

void LeaderBoardHeader::init(std::shared_ptr<TournamentVO> record) {
    // A second call must not get through: a second timer on the same record would take off two
    // seconds each second.
    if (record_ || !record) return;
    record_ = std::move(record);

    title_ = std::make_shared<GpuTextField>(WIDTH, 62, TITLE, platform::canvas::Fonts::TITLE, 26, 0xFFFFFF, true);
    title_->touchable(false);
    addChild(title_);
    live_ = MainTextureUI::createImgByName(MainTextureUI::ICON_TOURNAMENTS_WINDOW_LIVE);
    // The badge is optional, and without its picture the rest of the header is built as usual.
    if (live_) {
        const auto text = title_->textBounds();
        // On the title's top right corner, its right edge 10 px in from the title's.
        live_->x(text.x + text.width - 10 - live_->width());
        live_->y(text.y - live_->height());
        live_->touchable(false);
        addChild(live_);
    }
    description_ = std::make_shared<GpuTextField>(WIDTH, 34, "", platform::canvas::Fonts::ARIAL, 12, 0xFFFFFF);
    description_->isHtmlText(true);
    description_->y(62);
    description_->touchable(false);
    description_->text(TimeHelper::getTimeLeftByTemplate(record_->time_left(), DESCRIPTION));
    addChild(description_);

    timer_ = std::make_shared<platform::core::Timer>(1000);
    std::weak_ptr<LeaderBoardHeader> weak = weakSelf(*this);
    tickListener_ = timer_->addEventListener(platform::core::Timer::TIMER, [weak] {
        const auto self = weak.lock();
        if (self && !self->disposed()) self->tick();
    });
    timer_->start();
}

void LeaderBoardHeader::tick() {
    // Counts first and checks after: 1 becomes 0 and is shown, then 0 becomes -1, which stops the
    // timer and leaves the text for 0 standing.
    record_->time_left(record_->time_left() - 1);
    if (record_->time_left() < 0) {
        stopTimer();
        return;
    }
    description_->text(TimeHelper::getTimeLeftByTemplate(record_->time_left(), DESCRIPTION));
}

// Does nothing before `init` or after `dispose`, when there is no timer, so the destructor can
// call it in any state.
void LeaderBoardHeader::stopTimer() {
    if (!timer_) return;
    timer_->removeEventListener(tickListener_);
    timer_->stop();
    tickListener_ = 0;
}

void LeaderBoardHeader::dispose() {
    if (disposed()) return;
    stopTimer();
    timer_.reset();
    record_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
