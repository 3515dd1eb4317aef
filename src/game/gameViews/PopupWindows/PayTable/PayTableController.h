#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "utils/tests/TestInterface.h"

namespace platform::display {
class Stage;
}

namespace zelvo {

class WindowCloseBigButton;

// The pay table window (popup kind PAY_TABLE), opened without data: a big window with the
// pay-table picture and a close button, shown at once. The button stands at (840, 10), moved left
// on a narrow stage so that it stays on screen, also after each resize. Escape closes the window
// through the popup manager.
class PayTableController : public ProtoPopupController, public TestInterface {
public:
    static constexpr double CLOSE_Y = 10;

    void initClass(const std::any& obj = {}) override;

    const std::shared_ptr<WindowCloseBigButton>& closeButton() const { return closeButton_; }

    bool test() override { return true; }
    void printViewTests(const std::string& text, int level = 0) override { GameController::printViewTests(text, level); }

    // Stops listening to stage resizes, then frees the window.
    void dispose() override;

private:
    void placeCloseButton();

    std::shared_ptr<WindowCloseBigButton> closeButton_;
    std::weak_ptr<platform::display::Stage> stage_;
    platform::core::ListenerId resize_ = 0;
};

}  // namespace zelvo
