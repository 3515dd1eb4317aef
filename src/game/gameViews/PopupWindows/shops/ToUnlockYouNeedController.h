#pragma once

#include <functional>
#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Scale9Image.h"

namespace zelvo {

class AnimatedButton;
class ExternalResourceImage;
class StorePackage;

// The to-unlock bubble (named by the popup kind TO_UNLOCK_YOU_NEED, though the popup manager
// never opens it: the store's `PopupSprite` makes and removes it). Made with
// {"itemValue": the locked `StorePackage`, "point": its centre in the store window}: "To unlock
// this talisman you need to open", the locking chakra's icon and its name in the chakra's
// colour, and OK, which closes it through `closeFunction`. It dispatches no close event and
// asks the manager for nothing.
class ToUnlockYouNeedController : public ProtoPopupController {
public:
    static constexpr const char* TEXT = "To unlock this talisman you need to open";
    static constexpr const char* OK = "OK";
    static constexpr double TEXT_Y = 15;
    static constexpr double ICON_Y = 70;
    static constexpr double NAME_Y = 140;
    static constexpr double OK_Y = 168;

    // The data of a bubble.
    struct Data {
        std::shared_ptr<StorePackage> itemValue;
        platform::display::Point point;
    };

    void closeFunction(std::function<void()> fn) { closeFunction_ = std::move(fn); }

    void initClass(const std::any& obj = {}) override;
    // Calls the close function once, then forgets it.
    void close() override;
    void dispose() override;

    const std::shared_ptr<platform::display::Scale9Image>& back() const { return back_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return text_; }
    const std::shared_ptr<ExternalResourceImage>& icon() const { return icon_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& chakraName() const { return name_; }
    const std::shared_ptr<AnimatedButton>& okButton() const { return ok_; }

private:
    void centreIcon();

    std::function<void()> closeFunction_;
    std::shared_ptr<platform::display::Scale9Image> back_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
    std::shared_ptr<ExternalResourceImage> icon_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<AnimatedButton> ok_;
};

}  // namespace zelvo
