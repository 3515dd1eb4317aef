#pragma once

#include <memory>
#include <string>
#include <vector>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

class BigGoldButton;
class BuyCongratulationView;
class SmallPopupBtnClose;
class StorePackage;

// The purchase congratulation (popup kind BUY_CONGRATULATION), opened with the bought package:
// the small window with its close button, the header picture, what was bought and "Back to
// game", which also closes an open silver shop; the close button and Escape close only the
// congratulation. The x5 and spins congratulations derive from it and replace the info text.
class BuyCongratulationController : public ProtoPopupController {
public:
    static constexpr const char* BACK_TO_GAME = "Back to game";
    static constexpr const char* GOOD_LUCK = "Good luck changing your zelvo!";

    void initClass(const std::any& obj = {}) override;
    void dispose() override;

    const std::shared_ptr<StorePackage>& package() const { return package_; }
    // The info texts, in order (for the plain congratulation the name line and the good-luck line).
    const std::vector<std::shared_ptr<platform::canvas::GpuTextField>>& info() const { return info_; }
    const std::shared_ptr<SmallPopupBtnClose>& closeButton() const { return closeButton_; }
    const std::shared_ptr<BigGoldButton>& backButton() const { return backButton_; }

    // "Back to game": closes the congratulation and the open silver shop.
    void backToGame();

protected:
    // Builds the info text on the view.
    virtual void createInfo();
    // The first item's count as the x5 and spins congratulations show it ("You've bought 5 spins").
    void createCountInfo(const std::string& unit);
    BuyCongratulationView& congratulationView() const;
    std::shared_ptr<platform::canvas::GpuTextField> addInfo(double width, double height, const std::string& text,
                                                             double y);

    std::shared_ptr<StorePackage> package_;
    std::vector<std::shared_ptr<platform::canvas::GpuTextField>> info_;

private:
    std::shared_ptr<SmallPopupBtnClose> closeButton_;
    std::shared_ptr<BigGoldButton> backButton_;
    platform::core::ListenerId backListener_ = 0;
};

}  // namespace zelvo
