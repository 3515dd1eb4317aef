#include "gameViews/animationEffects/ZelvoFly/CreateNewZelvoEffect.h"

#include <deque>
#include <list>

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "platform/core/Runtime.h"

namespace zelvo {

namespace pc = platform::core;

namespace {

// The flights of the run. They belong to the runtime that timed them: a new runtime (a test)
// starts with none under way.
struct Flights {
    std::weak_ptr<void> runtime;
    std::deque<std::string> sTurn;
    bool sOpenTimer = false;
    int mCounter = 0;
    pc::TimeoutHandle spacing;
    std::list<pc::TimeoutHandle> landings;
};

Flights& flights() {
    static Flights f;
    auto* rt = pc::Runtime::current();
    const bool same = rt && !f.runtime.expired() && f.runtime.lock() == rt->lifeToken().lock();
    if (!same) {
        f.sTurn.clear();
        f.sOpenTimer = false;
        f.mCounter = 0;
        f.spacing = pc::TimeoutHandle();
        f.landings.clear();
        if (rt) f.runtime = rt->lifeToken();
    }
    return f;
}

void land(std::list<pc::TimeoutHandle>::iterator self) {
    Flights& f = flights();
    if (auto main = GameMain::main())
        if (auto model = main->model()) model->addWinZelvo(1);
    --f.mCounter;
    f.landings.erase(self);
    if (f.mCounter <= 0 && f.sTurn.empty()) {
        f.mCounter = 0;
        if (auto main = GameMain::main()) main->endZelvoEffect();
    }
}

void openSpacing();

void create() {
    Flights& f = flights();
    ++f.mCounter;
    f.landings.emplace_back();
    auto it = std::prev(f.landings.end());
    *it = pc::TimeoutHandle(CreateNewZelvoEffect::TIME_TO_LAND, [it] { land(it); });
    openSpacing();
}

void openSpacing() {
    Flights& f = flights();
    f.sOpenTimer = true;
    f.spacing = pc::TimeoutHandle(CreateNewZelvoEffect::TIME_BETWEEN_GENERATION, [] {
        Flights& g = flights();
        if (g.sTurn.empty()) {
            g.sOpenTimer = false;
            return;
        }
        g.sTurn.pop_front();
        create();
    });
}

}  // namespace

CreateNewZelvoEffect::CreateNewZelvoEffect(const std::shared_ptr<BarrelSlotShaft>&, int, const std::string& type) {
    Flights& f = flights();
    if (!f.sTurn.empty() || f.sOpenTimer) {
        f.sTurn.push_back(type);
        return;
    }
    create();
}

bool CreateNewZelvoEffect::lastZelvo() { return flights().sTurn.empty(); }

int CreateNewZelvoEffect::flying() { return flights().mCounter; }

}  // namespace zelvo
