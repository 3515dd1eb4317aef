/*
 * Builds the login prompt in one call, adding the text and then the button to the parent; the
 * returned struct shares ownership of both.
 */
#include "gameViews/PopupWindows/gift/components/FriendsLoginPrompt.h"

#include "gameViews/GameMain.h"
#include "platform/canvas/Fonts.h"
#include "ui/components/buttons/FacebookButton.h"

namespace zelvo {

FriendsLoginPrompt FriendsLoginPrompt::add(platform::display::Sprite& parent, double width) {
    FriendsLoginPrompt made;
    made.prompt = std::make_shared<platform::canvas::GpuTextField>(width, 90, PLAY_WITH_YOUR,
                                                                   platform::canvas::Fonts::ARIAL, 34, 0xFFFFFF);
    made.prompt->hAlign(platform::canvas::TextAlign::Center);
    made.prompt->autoScale(false);
    made.prompt->touchable(false);
    made.prompt->y(PROMPT_Y);
    parent.addChild(made.prompt);

    made.button = std::make_shared<FacebookButton>();
    made.button->label(LOGIN_WITH_FACEBOOK);
    // Validated with its label set, before the width is read for centring: in 600 pixels a button
    // of 200 lands at x 200.
    made.button->validate();
    made.button->x((width - made.button->width()) / 2);
    made.button->y(LOGIN_Y);
    made.button->addEventListener(BaseButton::TRIGGERED, [] {
        // The screen is looked up at the press, so a press does nothing while there is none.
        if (const auto screen = GameMain::main()) screen->ShowLoginWait();
    });
    parent.addChild(made.button);
    return made;
}

}  // namespace zelvo
