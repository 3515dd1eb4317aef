#pragma once

#include <memory>

#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "utils/EmbdedGraphick/TextureEntry.h"

namespace zelvo {

class SmallCloseWhiteButton;

// A hint of the tutorial: its picture and, above it, the white close button, `closeRight`
// pixels in from the picture's right edge and `closeTop` down; a press makes the view dispatch
// "close". Freeing the view frees its button and picture.
class TutorialStepView : public platform::display::Sprite {
public:
    static constexpr const char* CLOSE = "close";

    const std::shared_ptr<SmallCloseWhiteButton>& closeButton() const { return closeButton_; }
    const std::shared_ptr<platform::display::Image>& picture() const { return picture_; }

    void dispose() override;

protected:
    TutorialStepView(const TextureEntry& picture, double closeRight, double closeTop);

private:
    std::shared_ptr<platform::display::Image> picture_;
    std::shared_ptr<SmallCloseWhiteButton> closeButton_;
};

}  // namespace zelvo
