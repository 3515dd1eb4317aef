#pragma once

#include <memory>

#include "gameViews/PopupWindows/like/LikeWindowView.h"

namespace zelvo {

class BigGoldButton;

// The received-reward window: the two-line title, the silver picture with the count beside it
// in large white figures, and "Collect"; the close button reports "close", Collect "collect".
class LikeReceivedView : public LikeWindowView {
public:
    static constexpr double SILVER_Y = 140;
    static constexpr double BUTTON_Y = 235;
    static constexpr double GAP = 10;

    const std::shared_ptr<platform::canvas::GpuTextField>& countField() const { return count_; }
    const std::shared_ptr<BigGoldButton>& collectButton() const { return collect_; }

    void dispose() override;

protected:
    void createComponents() override;

private:
    std::shared_ptr<platform::display::Image> silver_;
    std::shared_ptr<platform::canvas::GpuTextField> count_;
    std::shared_ptr<BigGoldButton> collect_;
};

}  // namespace zelvo
