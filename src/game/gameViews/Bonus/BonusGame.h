#pragma once

#include <memory>

#include "utils/GameController.h"

namespace zelvo {

class BonusModel;
class BonusView;
class ZelvoReelController;

// The bonus layer above the popups, outside the popup manager: it opens the bonus wheel window
// when the spin asks for it (one at a time), veils everything under it, and counts the windows
// opened since the game screen was built.
class BonusGame : public GameController {
public:
    BonusGame();
    ~BonusGame() override;

    // Makes the view and the model.
    virtual void initClass();
    const std::shared_ptr<BonusView>& view() const { return view_; }

    // Opens the window: the layer shows, the spin keys lock, the music is silenced, the
    // scrolling texts hide, the window is built with its wheels turning and the veil fades in.
    // Nothing more while a window is open.
    virtual void createZelvoReel();
    // Closes the open window and undoes what the opening did; however the wheel went, the music,
    // lowered when the bonus symbol landed, comes back to its full controlled volume.
    void dellZelvoReel();
    // Places an open window again after a resize; the veil stays at the layer's origin.
    virtual void reposition();
    // The bonus wheels opened since the game screen was built.
    int countRun() const { return countRun_; }
    const std::shared_ptr<ZelvoReelController>& window() const { return window_; }

    // Closes an open window, then frees the model and the view.
    void dispose() override;

protected:
    int countRun_ = 0;

private:
    std::shared_ptr<BonusView> view_;
    std::shared_ptr<BonusModel> model_;
    std::shared_ptr<ZelvoReelController> window_;
};

}  // namespace zelvo
