#pragma once

#include <memory>
#include <string>

#include "gameViews/animationEffects/SimpleEffectController.h"
#include "utils/tests/TestInterface.h"

namespace zelvo {

class ZelvoStarEffectModel;
class ZelvoStarEffectView;

// One star of a scatter point's trail, which takes itself off the effect layer when it has shrunk.
class ZelvoStarEffectController : public SimpleEffectController, public TestInterface {
public:
    // `point` is where the star is born, `imgType` its picture ("blue" when absent).
    void initClass(const EffectParams& params) override;
    std::shared_ptr<platform::display::DisplayObject> view() override;
    const std::shared_ptr<ZelvoStarEffectView>& starView() const { return view_; }
    const std::shared_ptr<ZelvoStarEffectModel>& model() const { return model_; }

    bool test() override { return false; }
    void printViewTests(const std::string& text, int level = 0) override { GameController::printViewTests(text, level); }

    // Disposes the model, then the view, and forgets both.
    void dispose() override;

private:
    std::shared_ptr<ZelvoStarEffectView> view_;
    std::shared_ptr<ZelvoStarEffectModel> model_;
};

}  // namespace zelvo
