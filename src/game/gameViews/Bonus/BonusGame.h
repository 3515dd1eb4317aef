#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

// The bonus-wheel layer above the popups. This form opens no wheel: `createZelvoReel` counts the
// opening and closes the wheel at once through the game screen, so that the spin goes on to its
// end. Its view is an empty layer.
class BonusGame : public GameController {
public:
    BonusGame();

    virtual void initClass() {}
    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }
    virtual void createZelvoReel();
    virtual void dellZelvoReel() {}
    // Places the wheel again after a resize.
    virtual void reposition() {}
    // The bonus wheels opened since the game screen was built.
    int countRun() const { return countRun_; }

    // Takes the layer out of the screen and frees it.
    void dispose() override;

protected:
    int countRun_ = 0;

private:
    std::shared_ptr<platform::display::Sprite> view_;
};

}  // namespace zelvo
