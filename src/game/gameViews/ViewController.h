#pragma once

#include <memory>
#include <utility>

#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

// A controller that owns one plain view: the shape every panel of the screen has before its own
// content comes. `dispose()` takes the view out of the screen and frees it.
class ViewController : public GameController {
public:
    ViewController() : view_(std::make_shared<platform::display::Sprite>()) {}

    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }

    void dispose() override {
        if (!view_) return;
        view_->removeFromParent();
        view_->dispose();
    }

protected:
    // A controller whose view is a container of its own kind.
    explicit ViewController(std::shared_ptr<platform::display::Sprite> view) : view_(std::move(view)) {}

private:
    std::shared_ptr<platform::display::Sprite> view_;
};

}  // namespace zelvo
