#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

class GameTextureBack;
class MLoginComponent;
class ZelvoLoading;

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
    // The spinner that stands in a pressed button's place while a login runs, else none.
    const std::shared_ptr<ZelvoLoading>& spinner() const { return spinner_; }

    void dispose() override;

protected:
    virtual void init() {}
    // The middle of the design stage the screens centre on.
    static double centreX();
    static double centreY();
    // Puts a started spinner into `group` at (x, y), in place of one shown before.
    void showSpinner(platform::display::DisplayObjectContainer& group, double x, double y);
    void removeSpinner();

private:
    std::shared_ptr<MLoginComponent> model_;
    std::shared_ptr<GameTextureBack> background_;
    std::shared_ptr<ZelvoLoading> spinner_;
    bool built_ = false;
};

}  // namespace zelvo
