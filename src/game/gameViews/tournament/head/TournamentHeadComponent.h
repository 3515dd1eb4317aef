#pragma once

#include "storage/tournament/TournamentVO.h"
#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The tournament head banner, in its least form until it lands: an empty view.
class TournamentHeadComponent : public ViewController {
public:
    virtual void initClass() {}

    std::shared_ptr<TournamentVO> tournament;
    void init() { initClass(); }
};

}  // namespace zelvo
