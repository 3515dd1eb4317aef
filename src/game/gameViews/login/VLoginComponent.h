#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class BaseState;
class MLoginComponent;

// The login component's view: it shows the screen of the model's state, built anew on every
// state change ("login" the login screen, "loading" the loading screen, anything else the
// nickname screen), and removes it when the login succeeds or the facade clears it.
class VLoginComponent : public platform::display::Sprite {
public:
    explicit VLoginComponent(std::shared_ptr<MLoginComponent> model);
    ~VLoginComponent() override;

    // Removes and disposes the screen shown.
    void clearState();
    // The screen shown, or none.
    const std::shared_ptr<BaseState>& current() const { return current_; }

    // Stops listening to the model, clears and disposes the view.
    void dispose() override;

private:
    void onStateChange();

    std::shared_ptr<MLoginComponent> model_;
    std::shared_ptr<BaseState> current_;
    platform::core::ListenerId changeListener_ = 0;
    platform::core::ListenerId connectedListener_ = 0;
};

}  // namespace zelvo
