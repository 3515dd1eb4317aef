#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace platform::canvas {
class GpuTextField;
}

namespace zelvo {

class AmuletsChakraItem;
class BigGoldButton;
class BigPinkButton;
class ExternalResourceImage;
class FreeSpinsChakraItem;
class GlobalChackra;
class ScoresBack;

// The new-chakra window's view: from the start only the close button (at y 10, kept on narrow
// screens); once the chakra's record is in, the big background, the header picture and text,
// the chakra's picture, name and description, the free-spins row, the amulets row when the
// chakra unlocks amulets, and the Share and OK buttons.
class CongratulationsNewChakraView : public BigWindowView {
public:
    static constexpr const char* HEADER_TEXT = "You've opened a new chakra";
    static constexpr const char* SHARE_LABEL = "Share";
    static constexpr const char* OK_LABEL = "OK";
    static constexpr double CLOSE_Y = 10;

    // Builds the content for the chakra (once).
    void createContent(const std::shared_ptr<GlobalChackra>& chakra);
    bool hasContent() const { return static_cast<bool>(back_); }

    const std::shared_ptr<platform::display::Image>& headerPicture() const { return headerPicture_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& headerField() const { return headerText_; }
    const std::shared_ptr<ExternalResourceImage>& picture() const { return picture_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& nameText() const { return name_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& descriptionText() const { return description_; }
    const std::shared_ptr<FreeSpinsChakraItem>& freeSpins() const { return freeSpins_; }
    const std::shared_ptr<AmuletsChakraItem>& amulets() const { return amulets_; }
    const std::shared_ptr<BigPinkButton>& shareButton() const { return share_; }
    const std::shared_ptr<BigGoldButton>& okButton() const { return ok_; }

    void dispose() override;

protected:
    // The background comes with the content, the window has no header bar.
    void createComponent_Back() override {}
    void createComponent_Header() override {}
    void createComponent_CloseButton() override;

private:
    std::shared_ptr<ScoresBack> back_;
    std::shared_ptr<platform::display::Image> headerPicture_;
    std::shared_ptr<platform::canvas::GpuTextField> headerText_;
    std::shared_ptr<ExternalResourceImage> picture_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;
    std::shared_ptr<FreeSpinsChakraItem> freeSpins_;
    std::shared_ptr<AmuletsChakraItem> amulets_;
    std::shared_ptr<BigPinkButton> share_;
    std::shared_ptr<BigGoldButton> ok_;
};

}  // namespace zelvo
