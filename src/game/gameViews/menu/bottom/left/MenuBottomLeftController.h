#pragma once

#include <memory>

#include "utils/GameController.h"

namespace zelvo {

class MenuBottomLeftView;

// The bottom-left menu (a controller with a view and no model): the menu button and its list of
// "Fan Page", "Send Feedback" and "Paytable". The view is made with the controller.
class MenuBottomLeftController : public GameController {
public:
    MenuBottomLeftController();
    ~MenuBottomLeftController() override;

    const std::shared_ptr<MenuBottomLeftView>& view() const { return view_; }

    // Takes the view out of the screen and frees it with its button, list and listeners.
    void dispose() override;

private:
    std::shared_ptr<MenuBottomLeftView> view_;
};

}  // namespace zelvo
