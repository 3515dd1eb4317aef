#pragma once
// Pointer input as a list of steps, for tables of touch sequences: presses, moves and releases of
// a finger or the mouse in stage coordinates, the mouse leaving the window, and waits on the
// virtual clock.

#include <cstdint>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace zelvo::test {

struct TouchStep {
    enum class Kind { Down, Move, Up, Leave, Wait };
    Kind kind;
    double x = 0, y = 0;
    bool mouse = false;
    int id = 0;
    std::int64_t ms = 0;
};

inline TouchStep down(double x, double y, bool mouse = false, int id = 0) {
    return {TouchStep::Kind::Down, x, y, mouse, id};
}
inline TouchStep move(double x, double y, bool mouse = false, int id = 0) {
    return {TouchStep::Kind::Move, x, y, mouse, id};
}
inline TouchStep up(double x, double y, bool mouse = false, int id = 0) { return {TouchStep::Kind::Up, x, y, mouse, id}; }
inline TouchStep leave() { return {TouchStep::Kind::Leave}; }
inline TouchStep wait(std::int64_t ms) { return {TouchStep::Kind::Wait, 0, 0, false, 0, ms}; }

inline void play(platform::display::Stage& stage, platform::core::Runtime& rt, const std::vector<TouchStep>& steps) {
    for (const auto& s : steps) {
        switch (s.kind) {
            case TouchStep::Kind::Down: stage.pointerDown(s.x, s.y, s.id, s.mouse); break;
            case TouchStep::Kind::Move: stage.pointerMove(s.x, s.y, s.id, s.mouse); break;
            case TouchStep::Kind::Up: stage.pointerUp(s.x, s.y, s.id, s.mouse); break;
            case TouchStep::Kind::Leave: stage.pointerLeave(); break;
            case TouchStep::Kind::Wait: rt.advance(s.ms); break;
        }
    }
}

}  // namespace zelvo::test
