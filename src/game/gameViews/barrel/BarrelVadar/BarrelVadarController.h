#pragma once

#include <memory>
#include <vector>

#include "gameViews/barrel/BarrelVadar/BarrelSlotShaft.h"
#include "utils/GameController.h"

namespace zelvo {

class BarrelVadarLineController;
class BarrelVadarModel;
class BarrelVadarView;
class WinningCombination;

// The five drums: builds the drum window and the drums, starts them, builds their faces, and
// follows a finger on one drum with the others. It passes a drum's "need_start_drag" on.
class BarrelVadarController : public GameController {
public:
    static constexpr const char* NEED_START_DRAG = "need_start_drag";
    // How much less each drum further from the dragged one follows a finger's step.
    static constexpr double DRAG_FALL_OFF = 2.2;

    BarrelVadarController();
    ~BarrelVadarController() override;

    // Makes the window, the group model and the five drums; answers the window.
    std::shared_ptr<BarrelVadarView> initClass();
    const std::shared_ptr<BarrelVadarView>& view() const { return view_; }
    const std::shared_ptr<BarrelVadarModel>& model() const { return model_; }
    const std::vector<std::shared_ptr<BarrelVadarLineController>>& lines() const { return lines_; }
    // The symbols of every face of the machine, with the draw of random ones.
    const std::shared_ptr<BarrelSlotShaft::Symbols>& symbols() const { return symbols_; }

    void startRotation(int direction, int startLine = 0);
    // Builds the faces of every drum from the stored window.
    void updateVadar();
    void stopAnimation();
    void zelvoPlayWin();
    void playWin(const WinningCombination& win);

    void dispose() override;

private:
    void onLineDrag(int line, double step);
    void onCustomDragEnded(int line);

    std::shared_ptr<BarrelVadarView> view_;
    std::shared_ptr<BarrelVadarModel> model_;
    std::vector<std::shared_ptr<BarrelVadarLineController>> lines_;
    std::shared_ptr<BarrelSlotShaft::Symbols> symbols_ = std::make_shared<BarrelSlotShaft::Symbols>();
};

}  // namespace zelvo
