#pragma once

#include "ui/components/buttons/SmallPurpleButton.h"

namespace zelvo {

// The invite button at the top of the screen: the small purple button with a two-line HTML
// label, centred in every state. It starts hidden at opacity 0 until the game screen reveals it;
// a tap shares the invitation post "invite_friends" through the device's share sheet (nothing
// while there is no such post).
class MainInviteButton : public SmallPurpleButton {
public:
    static constexpr const char* LABEL = "INVITE A FRIEND<br><font size='10'>and get \"friends\" bonus</font>";
    static constexpr const char* POST_ID = "invite_friends";

    MainInviteButton();

    // Shares the invitation post: its title as the subject, its description, a line break and
    // its address as plain text, and its picture (none while it has not loaded).
    void share() const { shareInvitation(); }
    // The same share for any invite button of the game.
    static void shareInvitation();

    // Stops its fade and its tap listener.
    void dispose() override;

protected:
    LabelLook labelLook() const override;
    platform::controls::Label::TextRendererFactory getLabelFactory() override;

private:
    platform::core::ListenerId tapped_ = 0;
};

}  // namespace zelvo
