#pragma once

#include <functional>
#include <memory>
#include <string>

#include "gameViews/animationEffects/SimpleEffectController.h"
#include "utils/tests/TestInterface.h"

namespace zelvo {

// What both kinds of flight controller share: a view (the flying picture) and a model (the
// motion), the path handed to the model, and their disposal.
template <class View, class Model>
class FlightEffectController : public SimpleEffectController, public TestInterface {
public:
    std::shared_ptr<platform::display::DisplayObject> view() override { return view_; }
    // Hands `startAndEnd` to the model.
    void startMove(const EffectParams& params) override {
        if (model_ && params.startAndEnd) model_->startMove(*params.startAndEnd);
    }
    const std::shared_ptr<View>& flyView() const { return view_; }
    const std::shared_ptr<Model>& model() const { return model_; }

    bool test() override { return false; }
    void printViewTests(const std::string& text, int level = 0) override { GameController::printViewTests(text, level); }

    // Disposes the model, then the view, and forgets both.
    void dispose() override { disposeParts(model_, view_); }

protected:
    // Makes the view and the model (given the removal callback), has the view make its picture
    // (`makePicture`, which calls the callback it is given once the picture is there), then hands
    // over the path: the motion starts when both are there.
    template <class MakePicture>
    void build(std::shared_ptr<Model> model, const EffectParams& params, MakePicture makePicture) {
        SimpleEffectController::initClass(params);
        view_ = std::make_shared<View>();
        model_ = std::move(model);
        model_->initClass(view_, removal());
        std::weak_ptr<Model> weak = model_;
        makePicture(*view_, [weak] {
            if (auto m = weak.lock()) m->imgCreated();
        });
        startMove(params);
    }

    std::shared_ptr<View> view_;
    std::shared_ptr<Model> model_;
};

}  // namespace zelvo
