#pragma once

#include <string>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

// The spin state machine of the slot machine, in the least form its callers need so far: the
// drums are locked whenever the machine is not in its "stop" state (before `init` too); a spin
// start locks them and the drums' stop unlocks them with "barrel_stoped".
class GameModel : public platform::core::EventDispatcher {
public:
    static constexpr const char* BARREL_STOPED = "barrel_stoped";
    static constexpr const char* STATE_STOP = "stop";
    static constexpr const char* STATE_ROTATION = "rotation";

    void init() { state_ = STATE_STOP; }
    const std::string& state() const { return state_; }
    bool isBarrelLocked() const { return state_ != STATE_STOP; }

    // Starts a spin in the direction (-1 blue, +1 red); nothing while the drums are locked.
    void barrelStartRotation(double direction, int startLine = 0);
    // Every drum stands: back to "stop", then "barrel_stoped".
    void burrelStoped();

    double lastDirection() const { return lastDirection_; }
    int lastStartLine() const { return lastStartLine_; }

private:
    std::string state_;
    double lastDirection_ = 0;
    int lastStartLine_ = 0;
};

}  // namespace zelvo
