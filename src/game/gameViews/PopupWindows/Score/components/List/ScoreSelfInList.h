#pragma once

#include <memory>

#include "gameViews/PopupWindows/Score/components/List/ScoreUser.h"

namespace zelvo {

// The current player's row inside a board's list: a faint highlight under a player's row, whose
// points, number and name are drawn in the own-row style, the name bold.
class ScoreSelfInList : public ScoreUser {
public:
    static constexpr double HIGHLIGHT_ALPHA = 0.2;

    const std::shared_ptr<platform::display::Image>& highlight() const { return mBack; }

    void dispose() override;

protected:
    void createComponents() override;

private:
    std::shared_ptr<platform::display::Image> mBack;
};

}  // namespace zelvo
