#pragma once

#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class FacebookButton;

// What the gift windows show a player without a social-network token: "Play with your" and, on a
// second line, "friends!" (Arial 34, white, centred across the window) and below it the big
// social-network button "Login with Facebook", which starts the login wait of the game screen.
struct FriendsLoginPrompt {
    static constexpr const char* PLAY_WITH_YOUR = "Play with your\nfriends!";
    static constexpr const char* LOGIN_WITH_FACEBOOK = "Login with Facebook";
    static constexpr double PROMPT_Y = 150;
    static constexpr double LOGIN_Y = 300;

    // Adds both to `parent`, `width` wide.
    static FriendsLoginPrompt add(platform::display::Sprite& parent, double width);

    std::shared_ptr<platform::canvas::GpuTextField> prompt;
    std::shared_ptr<FacebookButton> button;
};

}  // namespace zelvo
