#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/MediumNextWindowView.h"

namespace zelvo {

class CustomTextArea;
class SmallGoldButton;

// The feedback form in the second medium window: the title picture, "Please tell us how we can
// improve the game.", the text area of 390 by 200 and SEND at the area's right edge, each built
// by its own step after the background and the close button. SEND disables itself and reports
// "FeedbackSend" with the area's text, unchanged.
class VFeedbackWindow : public MediumNextWindowView {
public:
    static constexpr const char* DESCRIPTION = "Please tell us how we can improve the game.";
    static constexpr const char* SEND_LABEL = "SEND";
    static constexpr double AREA_WIDTH = 390;
    static constexpr double AREA_HEIGHT = 200;
    static constexpr double HEADER_Y = 30;
    static constexpr double AREA_GAP = 20;

    const std::shared_ptr<platform::display::Image>& titlePicture() const { return title_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& description() const { return description_; }
    const std::shared_ptr<CustomTextArea>& textArea() const { return area_; }
    const std::shared_ptr<SmallGoldButton>& sendButton() const { return send_; }

    void dispose() override;

protected:
    void createComponents() override;
    void createComponent_Header() override;
    virtual void createComponent_Description();
    virtual void createComponent_TextArea();
    virtual void createComponent_Button();
    // The left edge the header, the description and the area share.
    double columnX() const;
    double windowWidth() const;

    std::shared_ptr<platform::display::Image> title_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;

private:
    void onSend();

    std::shared_ptr<CustomTextArea> area_;
    std::shared_ptr<SmallGoldButton> send_;
};

}  // namespace zelvo
