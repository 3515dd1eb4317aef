#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/MediumWindowView.h"

namespace zelvo {

class BigGoldButton;
class UserAvatarView;

// The talisman-sent confirmation's window: the medium window without its header, the two-line
// description, the receiver's big avatar with the badge of the amulet he wears, his name, and
// "OK"; reports "close" (the close button) and "ok".
class ConfirmationTalismanView : public MediumWindowView {
public:
    static constexpr double DESCRIPTION_Y = 50;
    static constexpr double DESCRIPTION_WIDTH = 260;
    static constexpr double DESCRIPTION_HEIGHT = 80;
    static constexpr double AVATAR_GAP = 20;
    static constexpr double NAME_GAP = 3;
    static constexpr double BUTTON_GAP = 30;
    static constexpr std::uint32_t NAME_COLOR = 0xFFCC66;

    const std::shared_ptr<platform::canvas::GpuTextField>& description() const { return description_; }
    const std::shared_ptr<UserAvatarView>& avatar() const { return avatar_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& playerName() const { return name_; }
    const std::shared_ptr<BigGoldButton>& okButton() const { return ok_; }

    void dispose() override;

protected:
    void createComponents() override;
    // No header.
    void createComponent_Header() override {}

private:
    std::shared_ptr<platform::canvas::GpuTextField> description_;
    std::shared_ptr<UserAvatarView> avatar_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<BigGoldButton> ok_;
};

}  // namespace zelvo
