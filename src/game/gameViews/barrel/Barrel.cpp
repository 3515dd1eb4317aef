/*
 * Builds the machine's layers and passes calls between the game, the drums and the win cycle.
 * Until initClass() has run, the forwarding methods find null parts and do nothing. A drag on a
 * drum comes up as an event and goes to GameMain as a request for a spin. startRotation() ends the
 * old win cycle and burrelStoped() begins the new one.
 */
#include "gameViews/barrel/Barrel.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "gameViews/barrel/BarrelBack.h"
#include "gameViews/barrel/BarrelFront.h"
#include "gameViews/barrel/BarrelModel.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarView.h"
#include "gameViews/barrel/winLines/WinLines.h"
#include "platform/json/Json.h"

namespace zelvo {

namespace pj = platform::json;

Barrel::Barrel() = default;

Barrel::~Barrel() = default;

void Barrel::initClass() {
    // A second call would stack a second set of layers, so an existing model ends it.
    if (model_) return;
    std::weak_ptr<Barrel> weak = std::static_pointer_cast<Barrel>(self());
    model_ = std::make_shared<BarrelModel>(weak);
    // Later children are drawn over earlier ones, so the order of the addChild calls is the order
    // of the layers.
    back_ = addChild(std::make_shared<BarrelBack>());
    back_->createNewBackground();
    barrelVadar_ = std::make_shared<BarrelVadarController>();
    addChild(barrelVadar_->initClass());
    // The drums get faces at once (from the stored window, else drawn at random): a player
    // whose login brings no last spin still sees symbols on them.
    barrelVadar_->updateVadar();
    barrelVadar_->addEventListener(BarrelVadarController::NEED_START_DRAG, [weak](platform::core::Event& event) {
        auto self = weak.lock();
        const auto* data = event.dataAs<pj::Json>();
        if (!self || !data) return;
        // A missing field reads as 0, and onNeedStartDrag() drops direction 0, so an event without
        // a direction starts nothing.
        const pj::Json* line = pj::find(*data, "line");
        const pj::Json* direction = pj::find(*data, "direction");
        self->onNeedStartDrag(line ? pj::toInt(*line) : 0, direction ? pj::toInt(*direction) : 0);
    });
    front_ = addChild(std::make_shared<BarrelFront>());
    front_->createNewFront();
    winLines_ = addChild(std::make_shared<WinLines>());
    winLines_->x(WIN_LINES_X);
    winLines_->y(WIN_LINES_Y);
}

void Barrel::onNeedStartDrag(int line, int direction) {
    auto main = GameMain::main();
    if (!main || direction == 0) return;
    auto model = main->model();
    if (!model || model->isBarrelLocked()) return;
    main->startRotation(direction, 1, line);
}

void Barrel::startRotation(int direction, int start_slot) {
    // The cycle stops before the drums start, so none of its pending steps can play icons on
    // turning drums.
    if (model_) model_->endSpin();
    if (barrelVadar_) {
        barrelVadar_->stopAnimation();
        barrelVadar_->startRotation(direction, start_slot);
    }
}

void Barrel::burrelStoped() {
    if (model_) model_->startPlayWin();
}

void Barrel::updateVadar() {
    if (barrelVadar_) barrelVadar_->updateVadar();
}

void Barrel::zelvoPlayWin() {
    if (barrelVadar_) barrelVadar_->zelvoPlayWin();
}

void Barrel::dispose() {
    // endSpin() reaches the win-line layer, so it runs before the base class's dispose.
    if (model_) model_->endSpin();
    if (barrelVadar_) barrelVadar_->dispose();
    GameSprite::dispose();
}

}  // namespace zelvo
