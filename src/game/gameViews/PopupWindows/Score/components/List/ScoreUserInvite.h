#pragma once

#include <memory>

#include "gameViews/PopupWindows/Score/components/List/ScoreUserPrototipe.h"

namespace zelvo {

class AnimatedButton;

// An invitable friend's row: avatar, name and separator, no place, and an "INVITE" button that
// opens the social network's invite dialog for the friend. When the dialog ends, sent or not,
// the row's callback hears the friend's social-network id (a row freed before then hears
// nothing).
class ScoreUserInvite : public ScoreUserPrototipe {
public:
    static constexpr const char* INVITE = "INVITE";
    static constexpr double BUTTON_X = 380;
    static constexpr double BUTTON_Y = 42;
    static constexpr double BUTTON_WIDTH = 90;
    static constexpr double BUTTON_HEIGHT = 28;

    const std::shared_ptr<AnimatedButton>& inviteButton() const { return mButton; }
    // What a tap on the button does.
    void invite();

    void dispose() override;

protected:
    void createComponents() override;
    // Invite rows show no place.
    void createPlaceNumber() override {}

private:
    std::shared_ptr<AnimatedButton> mButton;
};

}  // namespace zelvo
