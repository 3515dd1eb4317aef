#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

class BalancingChakras;

// The balancing window's model: the base size and placement; once shown it silences the game
// music and starts the ceremony of its chakra column. `collect` lifts the silence and closes.
class BalancingBonusModel : public ProtoPopupModel {
public:
    void chakras(const std::shared_ptr<BalancingChakras>& column) { chakras_ = column; }
    // Lifts the music silence, then closes the window.
    void collect();
    // Lifts the music silence (also when the window goes some other way).
    static void liftSilence();

    void dispose() override;

protected:
    void afterShow() override;

private:
    std::weak_ptr<BalancingChakras> chakras_;
};

}  // namespace zelvo
