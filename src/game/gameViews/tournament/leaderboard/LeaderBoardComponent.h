#pragma once

#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The in-game leaderboard of the current tournament, in its least form until it lands: an empty view.
class LeaderBoardComponent : public ViewController {
public:
    virtual void initClass() {}

    void init() { initClass(); }
};

}  // namespace zelvo
