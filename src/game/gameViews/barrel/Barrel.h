#pragma once

#include <memory>

#include "utils/GameSprite.h"

namespace zelvo {

class BarrelBack;
class BarrelFront;
class BarrelModel;
class BarrelVadarController;
class WinLines;

// The slot machine as the game screen shows it: the back picture, the five drums, the front
// cover and the layer of win-line pictures. It starts a spin on a drag of a drum, forwards the
// start of a spin to the drums and, once they stand, runs the spin's presentation.
class Barrel : public GameSprite {
public:
    static constexpr double WIN_LINES_X = 122;
    static constexpr double WIN_LINES_Y = 110;

    Barrel();
    ~Barrel() override;

    // Makes the model, the back picture, the drums, the front cover and the win-line layer.
    virtual void initClass();

    // Stops the last spin's win cycle and icon animations, then starts the drums.
    virtual void startRotation(int direction, int start_slot = 0);
    // The drums stand and no balancing bonus came: the presentation starts.
    virtual void burrelStoped();
    // Builds the drum faces from the stored window.
    virtual void updateVadar();
    // The scatters and the bonus symbol of the result window.
    virtual void zelvoPlayWin();

    const std::shared_ptr<BarrelVadarController>& barrelVadar() const { return barrelVadar_; }
    const std::shared_ptr<WinLines>& winLines() const { return winLines_; }
    const std::shared_ptr<BarrelModel>& model() const { return model_; }

    void dispose() override;

private:
    void onNeedStartDrag(int line, int direction);

    std::shared_ptr<BarrelModel> model_;
    std::shared_ptr<BarrelBack> back_;
    std::shared_ptr<BarrelVadarController> barrelVadar_;
    std::shared_ptr<BarrelFront> front_;
    std::shared_ptr<WinLines> winLines_;
};

}  // namespace zelvo
