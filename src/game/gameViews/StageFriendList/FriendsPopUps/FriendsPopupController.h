#pragma once

#include <memory>

#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

// The layer of the friends panel's own popups, in its least form until it lands: an empty view.
class FriendsPopupController : public GameController {
public:
    FriendsPopupController();

    virtual void initClass() {}
    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }

    // Places every open friend popup again.
    virtual void reposition() {}

    // Takes the view out of the screen and frees it.
    void dispose() override;

private:
    std::shared_ptr<platform::display::Sprite> view_;
};

}  // namespace zelvo
