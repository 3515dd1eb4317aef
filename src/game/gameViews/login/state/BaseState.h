#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

class GameTextureBack;
class MLoginComponent;

// The base of the login component's screens: it keeps the login model and, as its first child,
// the game's full-screen tiled background; a screen adds its content over it in `init`.
// Screens are made with `make_shared` and then `build()`, which runs the most-derived `init`.
class BaseState : public platform::display::Sprite {
public:
    explicit BaseState(std::shared_ptr<MLoginComponent> model);
    ~BaseState() override;

    // Puts the background in place and runs `init`; once.
    void build();

    const std::shared_ptr<MLoginComponent>& model() const { return model_; }
    const std::shared_ptr<GameTextureBack>& background() const { return background_; }

protected:
    virtual void init() {}
    // The middle of the design stage the screens centre on.
    static double centreX();
    static double centreY();

private:
    std::shared_ptr<MLoginComponent> model_;
    std::shared_ptr<GameTextureBack> background_;
    bool built_ = false;
};

}  // namespace zelvo
