#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zelvo {

class MenuButton;
class MenuComponent;

// The bottom-left menu: the menu button at the origin and, from its first tap on, the list 180
// pixels above it. Every tap of the button shows or hides the list; an item tap hides it.
class MenuBottomLeftView : public platform::display::Sprite {
public:
    static constexpr double LIST_Y = -180;
    static constexpr const char* FAN_PAGE = "Fan Page";
    static constexpr const char* SEND_FEEDBACK = "Send Feedback";
    static constexpr const char* PAYTABLE = "Paytable";

    // The fan page's address, a setting of the deployment (`fanPageUrl`; its default until the
    // settings are applied).
    static const std::string& FAN_PAGE_URL();
    static void FAN_PAGE_URL(std::string address);

    MenuBottomLeftView();

    const std::shared_ptr<MenuButton>& button() const { return button_; }
    // None before the first tap.
    const std::shared_ptr<MenuComponent>& list() const { return list_; }

    void dispose() override;

private:
    void buttonTapped();

    std::shared_ptr<MenuButton> button_;
    std::shared_ptr<MenuComponent> list_;
    platform::core::ListenerId buttonTapped_ = 0;
    platform::core::ListenerId listTriggered_ = 0;
};

}  // namespace zelvo
