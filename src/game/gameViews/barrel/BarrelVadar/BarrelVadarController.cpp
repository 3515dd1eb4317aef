/*
 * Ties the separate drums into one group. Events of a single drum come in here: the end of its
 * move is counted by the group model, and its drag steps and release are passed to the other
 * drums. Calls from outside go the other way, to the model for spins and win animations and
 * straight to the drum views for new faces. initClass() fills the list of drums first and then
 * makes the model from it.
 */
#include "gameViews/barrel/BarrelVadar/BarrelVadarController.h"

#include <cmath>
#include <cstdlib>

#include "gameViews/barrel/BarrelVadar/BarrelSlotShaft.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineController.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineView.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarModel.h"
#include "gameViews/barrel/BarrelVadar/BarrelVadarView.h"
#include "platform/json/Json.h"
#include "utils/globals/InterfaceMagicVars.h"
#include "utils/WeakSelf.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

int intOf(const pj::Json& data, const char* key) {
    const pj::Json* value = pj::find(data, key);
    return value ? pj::toInt(*value) : 0;
}

double realOf(const pj::Json& data, const char* key) {
    const pj::Json* value = pj::find(data, key);
    return value ? pj::toNumber(*value) : 0.0;
}

}  // namespace

BarrelVadarController::BarrelVadarController() = default;

BarrelVadarController::~BarrelVadarController() = default;

std::shared_ptr<BarrelVadarView> BarrelVadarController::initClass() {
    if (view_) return view_;
    view_ = std::make_shared<BarrelVadarView>();
    // The drums are owned here and keep these listeners, so a strong pointer in a listener would
    // form a ring that never frees itself.
    std::weak_ptr<BarrelVadarController> weak = weakSelf(*this);
    for (int i = 0; i < InterfaceMagicVars::BARREL_LINES_COUNT; ++i) {
        auto line = std::make_shared<BarrelVadarLineController>(i);
        line->initClass();
        line->view()->y(InterfaceMagicVars::BARREL_VADAR_HEIGHT * i);
        view_->addChild(line->view());
        line->addEventListener(BarrelVadarLineController::END_MOVE, [weak] {
            auto self = weak.lock();
            // model_ is looked up when the event comes, because it does not exist yet while the
            // listeners are being added.
            if (self && self->model_) self->model_->lineStopped();
        });
        line->addEventListener(BarrelVadarLineController::LINE_DRAG, [weak](platform::core::Event& event) {
            auto self = weak.lock();
            const auto* data = event.dataAs<pj::Json>();
            if (self && data) self->onLineDrag(intOf(*data, "line"), realOf(*data, "position"));
        });
        line->addEventListener(BarrelVadarLineController::CUSTOM_DRAG_ENDED, [weak](platform::core::Event& event) {
            auto self = weak.lock();
            const auto* data = event.dataAs<pj::Json>();
            if (self && data) self->onCustomDragEnded(intOf(*data, "line"));
        });
        line->addEventListener(BarrelVadarLineController::NEED_START_DRAG, [weak](platform::core::Event& event) {
            if (auto self = weak.lock()) self->dispatchEventWith(NEED_START_DRAG, false, event.data());
        });
        lines_.push_back(line);
    }
    model_ = std::make_shared<BarrelVadarModel>(lines_);
    return view_;
}

// The dragged drum has already moved itself, so it is skipped (k is 0). For a step of 2 the
// neighbours move 2 - 1 / 2.2 = about 1.55, then 1.09, 0.64 and 0.18 degrees. Negative steps
// shrink towards zero in the same way, so with steps of 2 even the fourth drum away still turns
// the same way as the finger.
void BarrelVadarController::onLineDrag(int line, double step) {
    if (step == 0) return;
    for (const auto& other : lines_) {
        const int k = std::abs(line - other->lineNumber());
        if (k == 0) continue;
        const double reduced = step > 0 ? step - k / DRAG_FALL_OFF : step + k / DRAG_FALL_OFF;
        other->customDrag(reduced);
    }
}

// The released drum finds its own way back, to where its drag began; the others go to the rest
// angle.
void BarrelVadarController::onCustomDragEnded(int line) {
    for (const auto& other : lines_)
        if (other->lineNumber() != line) other->wheelToStartPosition();
}

void BarrelVadarController::startRotation(int direction, int startLine) {
    if (model_) model_->startRotation(direction, startLine);
}

void BarrelVadarController::updateVadar() {
    // One symbol map goes to all drums, so the caps on random symbols hold for the whole machine
    // and not for each drum.
    for (const auto& line : lines_) line->view()->createFaces(symbols_);
}

void BarrelVadarController::stopAnimation() {
    if (model_) model_->stopAnimation();
}

void BarrelVadarController::zelvoPlayWin() {
    if (model_) model_->zelvoAndReelPlayWin();
}

void BarrelVadarController::playWin(const WinningCombination& win) {
    if (model_) model_->playWin(win);
}

void BarrelVadarController::dispose() {
    if (model_) model_->dispose();
    for (const auto& line : lines_) line->dispose();
    // With the list empty, a later call that loops over the drums does nothing.
    lines_.clear();
    removeEventListeners();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
}

}  // namespace zelvo
