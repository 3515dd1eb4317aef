/*
 * Runs a spin from start to rest and plays its results. startRotation sets the drums going and
 * arms look, which repeats until there is an answer; the drums then brake at once or, after
 * startStorm, when the storm timer fires. lineStopped ends the spin by telling GameMain once no
 * line is moving. The win methods read the faces as they stand, so they belong after the stop.
 * Timer callbacks that use the model hold it weakly and do nothing once it is gone.
 */
#include "gameViews/barrel/BarrelVadar/BarrelVadarModel.h"

#include <cstdlib>

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/animationEffects/ZelvoFly/CreateNewZelvoEffect.h"
#include "gameViews/animationEffects/ZelvoFly/ZelvoFlyEffectController.h"
#include "gameViews/barrel/BarrelVadar/BarrelSlotShaft.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineView.h"
#include "gameViews/barrel/Icons/pBarrelSlot.h"
#include "utils/WinCombination.h"
#include "utils/globals/InterfaceMagicVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/WinningCombination.h"
#include "gameViews/barrel/BarrelSounds.h"
#include "utils/WeakSelf.h"

namespace zelvo {

using IMV = InterfaceMagicVars;

BarrelVadarModel::BarrelVadarModel(Lines lines) : lines_(std::move(lines)) {}

void BarrelVadarModel::startRotation(int direction, int startLine) {
    // Zero counts as 1. The reduced sign is also stored in MainServerVars, where startStorm reads
    // it back.
    direction = direction < 0 ? -1 : 1;
    barrel_sounds::play("spin_accelerate_01");
    MainServerVars::barrelRotation(direction);
    spinning_ = true;
    storm_ = false;
    for (const auto& line : lines_) {
        const double delay = std::abs(startLine - line->lineNumber()) * IMV::BARREL_VADAR_TIME_DELAY_MOVE;
        line->startRotation(direction, IMV::BARREL_VADAR_TIME_START_MOVE, delay);
    }
    std::weak_ptr<BarrelVadarModel> weak = weakSelf(*this);
    lookTimer_ = platform::core::TimeoutHandle(LOOK_MS, [weak] {
        if (auto self = weak.lock()) self->look();
    });
    soundTimer_ = platform::core::TimeoutHandle(LOOP_SOUND_MS, [] { barrel_sounds::play("regular_spin_01"); });
}

void BarrelVadarModel::look() {
    auto model = GameMain::main()->model();
    // Without a model the flag is 0, which means another look. An answer that comes 2.5 seconds
    // after the start is acted on at about 4 seconds.
    const int flag = model ? model->existsServerResponse() : 0;
    if (flag == 1 && MainServerVars::storm()) {
        barrel_sounds::play("zelvo_storm_01");
        barrel_sounds::play("zelvo_storm_spin_01");
        barrel_sounds::stop("regular_spin_01");
        startStorm();
        return;
    }
    // A failed request brakes the drums as well, onto the window stored before it: the spin
    // then ends without a presentation.
    if (flag == 1 || flag == -1) {
        brakeAll();
        return;
    }
    std::weak_ptr<BarrelVadarModel> weak = weakSelf(*this);
    lookTimer_ = platform::core::TimeoutHandle(LOOK_MS, [weak] {
        if (auto self = weak.lock()) self->look();
    });
}

void BarrelVadarModel::startStorm() {
    storm_ = true;
    GameMain::main()->stormStart();
    const int rotation = MainServerVars::barrelRotation() < 0 ? -1 : 1;
    for (const auto& line : lines_) line->stormStart(line->lineNumber() % 2 == 0 ? rotation : -rotation);
    std::weak_ptr<BarrelVadarModel> weak = weakSelf(*this);
    stormTimer_ = platform::core::TimeoutHandle(STORM_MS, [weak] {
        if (auto self = weak.lock()) self->brakeAll();
    });
}

void BarrelVadarModel::brakeAll() {
    for (const auto& line : lines_) line->beforeStop();
}

void BarrelVadarModel::lineStopped() {
    for (const auto& line : lines_)
        if (line->movStatus()) return;
    // Lets out one notice per spin. The flags are cleared before GameMain is called, so a spin
    // started from within that call would keep its own.
    if (!spinning_) return;
    spinning_ = false;
    storm_ = false;
    barrel_sounds::stop("regular_spin_01");
    barrel_sounds::stop("zelvo_storm_spin_01");
    GameMain::main()->burrelStoped();
}

void BarrelVadarModel::zelvoAndReelPlayWin() {
    const bool storm = MainServerVars::storm();
    bool flights = false;
    for (const auto& line : lines_) {
        const auto& faces = line->view()->faces();
        for (std::size_t k = 0; k < 3 && k < faces.size(); ++k) {
            const auto& face = faces[k];
            const int symbol = face->imgType();
            // Outside a storm a scatter pays only on a drum turning its way, blue at -1 and red at
            // 1; a red on a drum at -1 is skipped. In a storm both pay.
            const bool blue = symbol == BarrelSlotShaft::sScatterBlueName && (line->direction() == -1 || storm);
            const bool red = symbol == BarrelSlotShaft::sScatterRedName && (line->direction() == 1 || storm);
            if (!blue && !red) continue;
            if (face->icon()) face->icon()->startAnimation();
            CreateNewZelvoEffect(face, line->direction(), blue ? ZelvoFlyEffectController::BLUE : ZelvoFlyEffectController::RED);
            flights = true;
        }
    }
    // With no flight started, the end is reported from here.
    if (!flights) GameMain::main()->endZelvoEffect();

    bool reel = false;
    // The search goes by the stored symbols, the animation below by the faces; one bonus symbol is
    // enough.
    for (const auto& cells : MainServerVars::vadar())
        for (int symbol : cells)
            if (symbol == BarrelSlotShaft::sZelvoReelName) reel = true;
    if (!reel) {
        GameMain::main()->zelvoReelEnded();
        return;
    }
    for (const auto& line : lines_) {
        const auto& faces = line->view()->faces();
        for (std::size_t k = 0; k < 3 && k < faces.size(); ++k)
            if (faces[k]->imgType() == BarrelSlotShaft::sZelvoReelName && faces[k]->icon()) faces[k]->icon()->startAnimation();
    }
    if (auto* sounds = barrel_sounds::service()) sounds->controlledVolume("zelvo_cue", 25);
    barrel_sounds::play("zelvo_reel_appear");
    if (auto model = GameMain::main()->model()) model->zelvoReelTimer();
}

void BarrelVadarModel::playWin(const WinningCombination& win) {
    const auto positions = WinCombination::getCombination(win.type());
    if (!positions) return;
    const int drums = WinCombination::drumCount(win);
    for (int d = 0; d < drums && d < static_cast<int>(lines_.size()); ++d) {
        const auto& faces = lines_[d]->view()->faces();
        // Each drum has its own face index: positions beginning 0, 1 with two drums animate face 0
        // of the first line and face 1 of the second.
        const auto face = static_cast<std::size_t>((*positions)[d]);
        if (face < faces.size() && faces[face]->icon()) faces[face]->icon()->startAnimation();
    }
}

void BarrelVadarModel::stopAnimation() {
    for (const auto& line : lines_)
        for (const auto& face : line->view()->faces())
            if (face->icon()) face->icon()->stopAnimation();
}

void BarrelVadarModel::dispose() {
    lookTimer_.cancel();
    stormTimer_.cancel();
    // This callback does not check the model, so the cancel is what keeps the loop from starting
    // after dispose.
    soundTimer_.cancel();
    lines_.clear();
}

}  // namespace zelvo
