/*
 * Advances a list of shared animations and drops those that have expired. Removal only empties a
 * slot; advanceTime erases the empty ones at its end, so positions hold while an animation adds or
 * removes others during its own advance. Empty slots can therefore remain between calls, and
 * numObjects counts only the filled ones.
 */
#include "platform/display/Juggler.h"

#include <algorithm>

#include "platform/display/DelayedCall.h"
#include "platform/display/Tween.h"

namespace platform::display {

Juggler::Juggler() = default;
Juggler::~Juggler() = default;

void Juggler::add(std::shared_ptr<Animatable> object) {
    // A juggler inside itself would recurse without end, and a duplicate would advance twice per
    // step, so both are ignored.
    if (!object || object.get() == this || contains(object.get())) return;
    objects_.push_back(std::move(object));
}

bool Juggler::remove(const Animatable* object) {
    for (auto& o : objects_) {
        if (o.get() == object) {
            o.reset();  // the slot is compacted by the running or the next advance
            return true;
        }
    }
    return false;
}

bool Juggler::contains(const Animatable* object) const {
    if (!object) return false;
    return std::any_of(objects_.begin(), objects_.end(), [&](auto& o) { return o.get() == object; });
}

void Juggler::removeTweensOf(const void* target) {
    if (!target) return;
    for (auto& o : objects_) {
        // The cast gives null for empty slots and for animations that are not tweens, so both are
        // passed over.
        auto* tween = dynamic_cast<Tween*>(o.get());
        if (tween && tween->target() == target) o.reset();
    }
}

bool Juggler::containsTweensOf(const void* target) const {
    if (!target) return false;
    return std::any_of(objects_.begin(), objects_.end(), [&](auto& o) {
        auto* tween = dynamic_cast<Tween*>(o.get());
        return tween && tween->target() == target;
    });
}

void Juggler::purge() {
    for (auto& o : objects_) o.reset();
}

std::shared_ptr<DelayedCall> Juggler::delayCall(std::function<void()> call, double delay, bool inFrames) {
    auto dc = std::make_shared<DelayedCall>(std::move(call), delay, inFrames);
    add(dc);
    return dc;
}

int Juggler::numObjects() const {
    return static_cast<int>(std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o != nullptr; }));
}

void Juggler::advanceTime(double seconds) {
    elapsed_ += seconds;
    // Index walk over the count at the start: additions wait, removals leave empty slots.
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count && i < objects_.size(); ++i) {
        // The copy keeps the animation alive if it removes itself while advancing.
        std::shared_ptr<Animatable> o = objects_[i];
        if (!o) continue;
        if (o->expired()) {
            if (objects_[i] == o) objects_[i].reset();
            continue;
        }
        o->advanceTime(seconds);
        // The slot is checked again because the advance may have emptied it, or a nested call may
        // have compacted the list.
        if (o->expired() && i < objects_.size() && objects_[i] == o) objects_[i].reset();
    }
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
}

}  // namespace platform::display
