#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/display/TouchEvent.h"

namespace zelvo {

// A toggle of two pictures, one for each state. A tap (a touch that began on the box, ended
// anywhere, however long it lasted) toggles it and dispatches "check" or "uncheck"; the `checked`
// setter only swaps the picture, so a screen can mirror a state without feedback. Hover changes
// nothing but the pointer's shape (the hand while it is over the box).
//
// The two textures come from `createStates()`. C++ runs the hook of the class under
// construction, so a subclass that overrides it calls `initStates()` from its own constructor.
class CheckBox : public platform::display::Sprite {
public:
    static constexpr const char* CHECK = "check";
    static constexpr const char* UNCHECK = "uncheck";

    struct States {
        std::shared_ptr<platform::display::Texture> checked, unchecked;
    };

    CheckBox();

    bool checked() const { return checked_; }
    void checked(bool on);

    // The picture shown now (nullptr when the art is missing).
    const std::shared_ptr<platform::display::Image>& picture() const { return picture_; }
    const States& states() const { return states_; }

    void dispose() override;

protected:
    virtual States createStates();
    // Takes the hook's textures and shows the picture of the current state.
    void initStates();
    virtual void rollOver() {}
    virtual void rollOut() {}

private:
    void onTouch(platform::display::TouchEvent& event);
    void showPicture();

    States states_;
    std::shared_ptr<platform::display::Image> picture_;
    bool checked_ = false;
    bool rolledOver_ = false;
};

}  // namespace zelvo
