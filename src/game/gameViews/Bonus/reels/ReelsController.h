#pragma once

#include <functional>
#include <memory>
#include <string>

#include "utils/GameController.h"
#include "utils/tests/TestInterface.h"

namespace zelvo {

class BigReel;
class ReelCenter;
class ReelCover;
class ReelStar;
class ReelsModel;
class ReelsView;
class SmallReel;

// The bonus wheel's centre: two value wheels turning in opposite directions under a star with a
// stone. The window starts them (`moveReels`) and asks for the stop (`stopReel`); the server's
// two values then come to rest under the stone and the callback reports it.
class ReelsController : public GameController, public TestInterface {
public:
    ReelsController();
    ~ReelsController() override;

    // Makes the view (not touchable) and the model, then the wheel pieces from the bottom up.
    void initClass(const std::shared_ptr<void>& params = nullptr);
    // Starts the two wheels and the star and plays the looping "zelvo_reel_wood_spin".
    void moveReels();
    // The model's stop; `callback` is called once, when both wheels stand.
    void stopReel(std::function<void()> callback);

    const std::shared_ptr<ReelsView>& view() const { return view_; }
    const std::shared_ptr<ReelsModel>& model() const { return model_; }

    bool test() override { return false; }
    void printViewTests(const std::string&, int = 0) override {}

    // Frees the centre, the model and the view with its pieces; every frame handler stops.
    void dispose() override;

private:
    std::shared_ptr<ReelsView> view_;
    std::shared_ptr<ReelsModel> model_;
    std::shared_ptr<ReelCenter> center_;
};

}  // namespace zelvo
