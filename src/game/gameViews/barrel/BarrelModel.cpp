/*
 * Runs the win cycle as a chain of delayed steps: iconStep() plays one win, afterIconStep() moves
 * to the next or shows the lines, and afterLines() begins the next pass. With three wins a pass
 * takes 3 x 44 = 132 frames and then 3800 ms. Each delayed step carries the value cycle_ had when
 * it was scheduled and runs only if that value still holds and the cycle is playing.
 */
#include "gameViews/barrel/BarrelModel.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/barrel/Barrel.h"
#include "gameViews/barrel/BarrelArt.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarController.h"
#include "gameViews/barrel/winLines/WinLines.h"
#include "platform/display/DelayedCall.h"
#include "platform/display/Director.h"
#include "utils/controllers/EnterFrameTimer.h"
#include "utils/globals/WinningCombination.h"
#include "utils/WeakSelf.h"
#include "utils/bitmap/BitmapUtils.h"
#include "utils/globals/user/ChipsArays.h"

namespace zelvo {

namespace {

void endFirstAnimationIconWin() {
    if (auto main = GameMain::main())
        if (auto model = main->model()) model->endFirstAnimationIconWin();
}

}  // namespace

BarrelModel::BarrelModel(std::weak_ptr<Barrel> barrel) : barrel_(std::move(barrel)) {}

void BarrelModel::startPlayWin() {
    // Steps left from an earlier presentation go stale here, before wins_ is replaced, so none of
    // them can use an old index on the new list.
    ++cycle_;
    mPlayWin_ = true;
    if (auto barrel = barrel_.lock()) barrel->zelvoPlayWin();
    wins_ = WinCombination::getWinStates();
    index_ = 0;
    mFirstTimeIconsPlay_ = true;
    mFirstTimeLinesPlay_ = true;
    // The lines show all at once after the icons' steps: their pictures (large, most of the
    // drums' area each) go up to the GPU over the frames of the first step instead of in the
    // frame that shows them.
    for (const auto& win : wins_)
        if (ChipsArays::isLine(win->type())) BitmapUtils::uploadAhead(BarrelArt::picture(BarrelArt::winLine(win->type())).get());
    // Without wins no step would ever report the end of the first pass, so it is reported at once.
    if (wins_.empty()) {
        endFirstAnimationIconWin();
        endSpin();
        return;
    }
    iconStep();
}

void BarrelModel::afterFrames(int frames, std::function<void()> step) {
    std::weak_ptr<BarrelModel> weak = weakSelf(*this);
    const std::uint64_t cycle = cycle_;
    // The step may hold a bare this: the locked pointer keeps the model alive while the step runs,
    // and a step whose model is gone is skipped.
    auto guarded = [weak, cycle, step = std::move(step)] {
        auto self = weak.lock();
        if (self && self->cycle_ == cycle && self->mPlayWin_) step();
    };
    if (auto* timer = EnterFrameTimer::globalTimer()) {
        timer->addTimerFrames(frames, guarded);
    } else if (auto* director = platform::display::Director::current()) {
        director->juggler().delayCall(guarded, frames, true);
    }
}

void BarrelModel::iconStep() {
    if (!mPlayWin_ || index_ >= wins_.size()) return;
    auto barrel = barrel_.lock();
    if (barrel && barrel->barrelVadar()) barrel->barrelVadar()->playWin(*wins_[index_]);
    afterFrames(ICON_STEP_FRAMES, [this] { afterIconStep(); });
}

void BarrelModel::afterIconStep() {
    auto barrel = barrel_.lock();
    // Line pictures are added in the first pass only; later passes find them in place and just
    // replay the icons.
    if (mFirstTimeLinesPlay_ && barrel && barrel->winLines()) barrel->winLines()->newLine(wins_[index_]->type());
    ++index_;
    if (index_ < wins_.size()) {
        iconStep();
        return;
    }
    if (barrel && barrel->winLines()) barrel->winLines()->finalAnimationLines();
    std::weak_ptr<BarrelModel> weak = weakSelf(*this);
    const std::uint64_t cycle = cycle_;
    // The timer is armed before the notice below, so that if the notice leads to endSpin(), the
    // timer is there to be cancelled.
    linesTimer_ = platform::core::TimeoutHandle(PLAY_LINES_ANIMATION_TIME, [weak, cycle] {
        auto self = weak.lock();
        if (self && self->cycle_ == cycle && self->mPlayWin_) self->afterLines();
    });
    if (mFirstTimeIconsPlay_) {
        mFirstTimeIconsPlay_ = false;
        endFirstAnimationIconWin();
    }
}

void BarrelModel::afterLines() {
    index_ = 0;
    mFirstTimeLinesPlay_ = false;
    iconStep();
}

void BarrelModel::endSpin() {
    // Frame steps are not cancelled one by one; the new number makes them do nothing when they
    // fire.
    ++cycle_;
    mPlayWin_ = false;
    linesTimer_.cancel();
    auto barrel = barrel_.lock();
    if (barrel && barrel->winLines()) barrel->winLines()->deletAllLines();
}

}  // namespace zelvo
