#pragma once

#include <string>

#include "gameViews/PopupWindows/base/BaseWindowModel.h"

namespace zelvo {

// The model of the tournament's medium windows: centred as a window of 526 by 432, playing the
// window's own sound (if it has one) once it stands.
class TournamentWindowModel : public BaseWindowModel {
public:
    static constexpr int WINDOW_WIDTH = 526;
    static constexpr int WINDOW_HEIGHT = 432;

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;

protected:
    // The sound of the window's opening; none by default.
    virtual std::string openingSound() const { return ""; }
    void afterShow() override;
};

}  // namespace zelvo
