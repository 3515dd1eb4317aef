#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

// The bottom-left menu, in its least form until it lands: an empty view.
class MenuBottomLeftController : public GameController {
public:
    MenuBottomLeftController();

    virtual void initClass() {}
    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }

    // Takes the view out of the screen and frees it.
    void dispose() override;

private:
    std::shared_ptr<platform::display::Sprite> view_;
};

}  // namespace zelvo
