#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Animatable.h"

namespace platform::display {

class DelayedCall;
class Tween;

// The animation clock: advances every animation added to it. The director's juggler advances
// once per display frame with the frame's passed time; jugglers nest (a juggler is animatable).
//
// The juggler holds its animations (shared_ptr) until they are removed, report `expired()`
// (a finished tween or call, a disposed clip, a tween whose target is gone), or `purge`.
// Animations added during an advance first move on the next one; one removed during an advance
// is not advanced again.
class Juggler : public Animatable {
public:
    Juggler();
    ~Juggler() override;

    void add(std::shared_ptr<Animatable> object);
    // Removes it; returns whether it was there.
    bool remove(const Animatable* object);
    bool remove(const std::shared_ptr<Animatable>& object) { return remove(object.get()); }
    bool contains(const Animatable* object) const;
    bool contains(const std::shared_ptr<Animatable>& object) const { return contains(object.get()); }
    // Removes every tween of `target` (nullptr does nothing).
    template <class T>
    void removeTweens(const T& target) {
        removeTweensOf(identityOf(target));
    }
    template <class T>
    bool containsTweens(const T& target) const {
        return containsTweensOf(identityOf(target));
    }
    // The same by identity (see identityOf).
    void removeTweensOf(const void* identity);
    bool containsTweensOf(const void* identity) const;
    // Removes everything.
    void purge();

    // Calls `call` after `delay` seconds (frames with `inFrames`); the returned call can be
    // cancelled or removed.
    std::shared_ptr<DelayedCall> delayCall(std::function<void()> call, double delay, bool inFrames = false);

    void advanceTime(double seconds) override;
    // Seconds of time advanced so far.
    double elapsedTime() const { return elapsed_; }
    int numObjects() const;

private:
    std::vector<std::shared_ptr<Animatable>> objects_;
    double elapsed_ = 0;
};

}  // namespace platform::display
