/*
 * Shows a menu button and toggles a list that is made on the first tap and kept for later ones.
 * The list's own event, sent after an item tap, hides it again. The fan page address lives in one
 * static string that all views share.
 */
#include "gameViews/menu/bottom/left/MenuBottomLeftView.h"

#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/feedback/CFeedbackWindow.h"
#include "gameViews/menu/bottom/left/MenuButton.h"
#include "gameViews/menu/bottom/left/MenuComponent.h"
#include "utils/settings/ZelvoSettings.h"

namespace zelvo {

namespace {
std::string& fanPage() {
    static std::string address = ZelvoSettings{}.fanPageUrl;
    return address;
}
}  // namespace

const std::string& MenuBottomLeftView::FAN_PAGE_URL() { return fanPage(); }
void MenuBottomLeftView::FAN_PAGE_URL(std::string address) { fanPage() = std::move(address); }

MenuBottomLeftView::MenuBottomLeftView() : button_(std::make_shared<MenuButton>()) {
    addChild(button_);
    buttonTapped_ = button_->addEventListener(MenuButton::TRIGGERED, [this] { buttonTapped(); });
}

void MenuBottomLeftView::buttonTapped() {
    if (!list_) {
        list_ = std::make_shared<MenuComponent>();
        list_->y(LIST_Y);
        // The address is copied into the list here, so a later `FAN_PAGE_URL` change does not
        // reach a list already made.
        list_->init({{FAN_PAGE, FAN_PAGE_URL(), nullptr},
                     {SEND_FEEDBACK, "", &PopupKind::of<CFeedbackWindow>()},
                     {PAYTABLE, "", &PopupWindowsController::PAY_TABLE}});
        // Hidden first, so that the toggle below makes the first tap show the list.
        list_->visible(false);
        listTriggered_ = list_->addEventListener(MenuComponent::TRIGGERED, [this] { list_->visible(false); });
        addChild(list_);
    }
    list_->visible(!list_->visible());
}

void MenuBottomLeftView::dispose() {
    // The listeners capture `this`, so they come off before the button and list are disposed; the
    // null checks let a repeated call pass.
    if (button_ && buttonTapped_) button_->removeEventListener(buttonTapped_);
    buttonTapped_ = 0;
    if (list_ && listTriggered_) list_->removeEventListener(listTriggered_);
    listTriggered_ = 0;
    if (list_) {
        list_->removeFromParent();
        list_->dispose();
    }
    list_.reset();
    if (button_) {
        button_->removeFromParent();
        button_->dispose();
    }
    button_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
