#include "platform/display/Stage.h"

#include <vector>

#include "platform/display/Events.h"
#include "platform/display/TouchEvent.h"

namespace platform::display {

Stage::Stage(double width, double height, std::uint32_t color)
    : stageWidth_(width), stageHeight_(height), color_(color & 0xffffff) {}

void Stage::resize(double width, double height) {
    if (width == stageWidth_ && height == stageHeight_) return;
    stageWidth_ = width;
    stageHeight_ = height;
    ResizeEvent event(width, height);
    dispatchEvent(event);
}

void Stage::advanceTime(double passedSeconds) {
    // Collected first, so objects added by a listener wait for the next frame; one taken off the
    // stage by an earlier listener hears nothing more.
    // The list's storage is kept from frame to frame (taken out while listeners run, in case one
    // of them draws a nested frame).
    std::vector<std::shared_ptr<DisplayObject>> targets = std::move(frameTargets_);
    targets.clear();
    static const std::string kEnterFrame = EnterFrameEvent::ENTER_FRAME;
    collectListeners(kEnterFrame, targets);
    EnterFrameEvent event(passedSeconds);
    for (auto& t : targets)
        if (t->stage() == this) t->dispatchEvent(event);
    targets.clear();
    frameTargets_ = std::move(targets);
}

DisplayObject* Stage::hitTest(const Point& local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (local.x < 0 || local.y < 0 || local.x > stageWidth_ || local.y > stageHeight_) return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(local, forTouch);
    return hit ? hit : this;
}

std::shared_ptr<DisplayObject> Stage::hitAt(double x, double y) {
    DisplayObject* hit = hitTest({x, y}, true);
    return hit ? hit->self() : nullptr;
}

void Stage::dispatchTouch(const std::shared_ptr<DisplayObject>& target) {
    if (!target) return;
    std::vector<Touch> all;
    all.reserve(touches_.size());
    for (auto& [id, t] : touches_) all.push_back(t);
    TouchEvent event(std::move(all), shift_, ctrl_);
    target->dispatchEvent(event);
}

void Stage::markStationary(int exceptId) {
    for (auto& [id, t] : touches_)
        if (id != exceptId && (t.phase() == TouchPhase::BEGAN || t.phase() == TouchPhase::MOVED))
            t.phase(TouchPhase::STATIONARY);
}

void Stage::hoverTo(Touch& touch, const std::shared_ptr<DisplayObject>& target) {
    std::shared_ptr<DisplayObject> old = touch.target();
    touch.target(target);
    touch.phase(TouchPhase::HOVER);
    // The object the pointer left hears one event in which it finds no touch of its own.
    if (old && old != target) dispatchTouch(old);
}

void Stage::pointerDown(double x, double y, int id, bool fromMouse) {
    auto it = touches_.find(id);
    if (it != touches_.end() && it->second.phase() != TouchPhase::HOVER) {
        // A second down without an up (a lost release): finish the old touch first.
        pointerUp(x, y, id, fromMouse);
        it = touches_.find(id);
    }
    std::shared_ptr<DisplayObject> target = hitAt(x, y);
    if (it != touches_.end()) {
        Touch& hover = it->second;
        if (hover.target() != target) hoverTo(hover, target);
        hover.moveTo(x, y);
    } else {
        it = touches_.emplace(id, Touch(id, TouchPhase::BEGAN, x, y, fromMouse)).first;
    }
    Touch& touch = it->second;
    markStationary(id);
    touch.phase(TouchPhase::BEGAN);
    touch.target(target);
    if (!target) {
        touches_.erase(it);
        return;
    }
    dispatchTouch(target);
}

void Stage::pointerMove(double x, double y, int id, bool fromMouse) {
    auto it = touches_.find(id);
    if (it != touches_.end() && it->second.phase() != TouchPhase::HOVER) {
        Touch& touch = it->second;
        if (touch.globalX() == x && touch.globalY() == y) return;
        markStationary(id);
        touch.moveTo(x, y);
        touch.phase(TouchPhase::MOVED);
        dispatchTouch(touch.target());
        return;
    }
    if (!fromMouse) return;  // a finger that is not down does not exist
    std::shared_ptr<DisplayObject> target = hitAt(x, y);
    if (it == touches_.end()) {
        if (!target) return;
        it = touches_.emplace(id, Touch(id, TouchPhase::HOVER, x, y, true)).first;
    }
    Touch& touch = it->second;
    if (touch.globalX() == x && touch.globalY() == y && touch.target() == target) return;
    markStationary(id);
    touch.moveTo(x, y);
    hoverTo(touch, target);
    if (!target) {
        touches_.erase(id);
        return;
    }
    dispatchTouch(target);
}

void Stage::pointerUp(double x, double y, int id, bool fromMouse) {
    dispatchEventWith(POINTER_UP, false, Point{x, y});
    auto it = touches_.find(id);
    if (it == touches_.end() || it->second.phase() == TouchPhase::HOVER) return;
    Touch& touch = it->second;
    markStationary(id);
    touch.moveTo(x, y);
    touch.phase(TouchPhase::ENDED);
    std::shared_ptr<DisplayObject> target = touch.target();
    dispatchTouch(target);
    it = touches_.find(id);  // a listener may have ended or replaced the touch
    if (it == touches_.end() || it->second.phase() != TouchPhase::ENDED) return;
    // A finger is gone once it is lifted; the mouse goes on hovering over what lies under it, so
    // that moving off later tells that object it was left.
    std::shared_ptr<DisplayObject> under = fromMouse ? hitAt(x, y) : nullptr;
    if (!under) {
        touches_.erase(it);
        return;
    }
    it->second.target(under);
    it->second.phase(TouchPhase::HOVER);
}

void Stage::pointerLeave() {
    for (auto it = touches_.begin(); it != touches_.end();) {
        if (it->second.phase() == TouchPhase::HOVER) {
            std::shared_ptr<DisplayObject> old = it->second.target();
            it = touches_.erase(it);
            if (old) dispatchTouch(old);
        } else {
            ++it;
        }
    }
}

void Stage::mouseWheel(double x, double y, double delta) {
    std::shared_ptr<DisplayObject> target = hitAt(x, y);
    if (!target) target = self();
    WheelEvent event(x, y, delta);
    target->dispatchEvent(event);
}

void Stage::keyDown(std::uint32_t keyCode, std::uint32_t charCode, bool shift, bool ctrl, bool alt) {
    shift_ = shift;
    ctrl_ = ctrl;
    KeyboardEvent event(KeyboardEvent::KEY_DOWN, keyCode, charCode, shift, ctrl, alt);
    broadcastEvent(event);
}

void Stage::keyUp(std::uint32_t keyCode, std::uint32_t charCode, bool shift, bool ctrl, bool alt) {
    shift_ = shift;
    ctrl_ = ctrl;
    KeyboardEvent event(KeyboardEvent::KEY_UP, keyCode, charCode, shift, ctrl, alt);
    broadcastEvent(event);
}

void Stage::textInput(const std::string& utf8) {
    if (auto f = focus()) {
        TextInputEvent event(TextInputEvent::TEXT_INPUT, utf8);
        f->dispatchEvent(event);
    }
}

void Stage::textEditing(const std::string& utf8, int start, int length) {
    if (auto f = focus()) {
        TextInputEvent event(TextInputEvent::TEXT_EDITING, utf8, start, length);
        f->dispatchEvent(event);
    }
}

}  // namespace platform::display
