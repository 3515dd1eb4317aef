#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "gameViews/animationEffects/StartAndEnd.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"
#include "utils/GameController.h"

namespace zelvo {

// What an effect is started with: a path and a picture type for the flights, a birth point and a
// picture type for the stars.
struct EffectParams {
    std::optional<StartAndEnd> startAndEnd;
    std::optional<std::string> imgType;
    std::optional<platform::display::Point> point;
};

// The base of every screen effect. An effect has a name unique for the run, under which the
// effect layers register it, and a view that they show.
class SimpleEffectController : public GameController {
public:
    // The effect's display object; the base gives a new empty container each time.
    virtual std::shared_ptr<platform::display::DisplayObject> view();
    // Takes the next name of the run.
    virtual void initClass(const EffectParams& params);
    virtual void startMove(const EffectParams& /*params*/) {}

    const std::string& name() const { return name_; }

protected:
    // The removal callback of an effect that ends by itself: takes it off its layer and disposes it.
    std::function<void()> removal();
    // Disposes the model, then the view (taking it off its layer), and forgets both.
    template <class Model, class View>
    static void disposeParts(std::shared_ptr<Model>& model, std::shared_ptr<View>& view) {
        if (model) model->dispose();
        if (view) {
            view->removeFromParent();
            view->dispose();
        }
        model.reset();
        view.reset();
    }

private:
    std::string name_;
};

}  // namespace zelvo
