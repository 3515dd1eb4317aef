#pragma once

#include "storage/tournament/TournamentVO.h"
#include <memory>

#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

// The tournament head banner, in its least form until it lands: an empty view.
class TournamentHeadComponent : public GameController {
public:
    TournamentHeadComponent();

    virtual void initClass() {}
    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }

    std::shared_ptr<TournamentVO> tournament;
    void init() { initClass(); }

    // Takes the view out of the screen and frees it.
    void dispose() override;

private:
    std::shared_ptr<platform::display::Sprite> view_;
};

}  // namespace zelvo
