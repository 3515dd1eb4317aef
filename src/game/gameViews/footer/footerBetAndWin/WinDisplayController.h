#pragma once

#include <memory>

#include "utils/GameController.h"

namespace zelvo {

// A display of the footer's strip as a triad: `initClass` makes the view, then the model with the
// view; `dispos` frees both (the displays live as long as the game screen, so it is not called).
template <class Model, class View>
class WinDisplayController : public GameController {
public:
    void initClass() {
        view_ = std::make_shared<View>();
        model_ = std::make_shared<Model>(view_);
    }

    void dispos() {
        if (model_) model_->dispose();
        model_.reset();
        if (view_) {
            view_->removeFromParent();
            view_->dispose();
        }
        view_.reset();
    }

    const std::shared_ptr<View>& view() const { return view_; }
    const std::shared_ptr<Model>& model() const { return model_; }

protected:
    std::shared_ptr<View> view_;
    std::shared_ptr<Model> model_;
};

}  // namespace zelvo
