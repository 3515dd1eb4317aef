#pragma once

#include <memory>

#include "gameViews/PopupWindows/like/LikeWindowView.h"

namespace zelvo {

class TouchInjector;

// The become-a-fan window: the two-line title, the like picture (a tap on it reports "liked")
// and the two-line description under it; the close button reports "close".
class LikeBecomeView : public LikeWindowView {
public:
    static constexpr double PICTURE_Y = 120;
    static constexpr double DESCRIPTION_GAP = 10;

    const std::shared_ptr<platform::display::Image>& likePicture() const { return picture_; }
    void dispose() override;

protected:
    void createComponents() override;

private:
    std::shared_ptr<platform::display::Image> picture_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;
    std::shared_ptr<TouchInjector> touch_;
    platform::core::ListenerId upListener_ = 0;
};

}  // namespace zelvo
