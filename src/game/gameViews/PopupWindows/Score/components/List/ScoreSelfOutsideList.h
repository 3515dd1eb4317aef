#pragma once

#include <memory>

#include "gameViews/PopupWindows/Score/components/List/ScoreUser.h"

namespace zelvo {

// The player's own row pinned over the bottom of a board's scroll area while his row in the list
// is not in view: its own background 8 px above its top, the own-row style and no separator.
// The page sets its place and points each time data arrives.
class ScoreSelfOutsideList : public ScoreUser {
public:
    static constexpr double BACK_Y = -8;

    const std::shared_ptr<platform::display::Image>& background() const { return mBack; }

    void dispose() override;

protected:
    void createComponents() override;

private:
    std::shared_ptr<platform::display::Image> mBack;
};

}  // namespace zelvo
