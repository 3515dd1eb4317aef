#pragma once

#include <cstdint>
#include <deque>

#include "gameViews/animationEffects/RunStatics.h"
#include "platform/core/Runtime.h"

namespace zelvo {

// The class-wide starter of one kind of flight: a flight leaves at once unless another left less
// than the spacing ago (or flights wait), in which case it waits in the queue; each time the
// spacing timer fires, the first waiting flight leaves and the timer starts again, until the
// queue is empty. `Entry` is what a waiting flight keeps; each kind has an entry type of its own,
// so each kind has its own queue.
template <class Entry>
class SpacedStarts {
public:
    using Create = void (*)(const Entry&);

    struct State {
        std::deque<Entry> sTurn;
        bool sOpenTimer = false;
        platform::core::TimeoutHandle spacing;
    };

    static State& state() { return runStatics<State>(); }

    // Starts the flight of `entry` now or queues it.
    static void start(Entry entry, std::int64_t spacingMs, Create create) {
        State& s = state();
        if (!s.sTurn.empty() || s.sOpenTimer) {
            s.sTurn.push_back(std::move(entry));
            return;
        }
        launch(entry, spacingMs, create);
    }

    // Forgets the waiting flights and stops the timer.
    static void reset() { state() = State{}; }

private:
    static void launch(const Entry& entry, std::int64_t spacingMs, Create create) {
        State& s = state();
        s.sOpenTimer = true;
        s.spacing = platform::core::TimeoutHandle(spacingMs, [spacingMs, create] {
            State& now = state();
            if (now.sTurn.empty()) {
                now.sOpenTimer = false;
                return;
            }
            const Entry next = now.sTurn.front();
            now.sTurn.pop_front();
            launch(next, spacingMs, create);
        });
        create(entry);
    }
};

}  // namespace zelvo
