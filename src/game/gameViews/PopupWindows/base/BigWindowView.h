#pragma once

#include <any>
#include <memory>
#include <string>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "gameViews/PopupWindows/base/IWindowView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"

namespace platform::display {
class Stage;
}

namespace zelvo {

class WindowCloseBigButton;

// The big window frame (894 by 715 inside a shadow of 910 by 731): shadow, background, a close
// button kept on screen when the stage is narrower than the window, and a centred header.
class BigWindowView : public ProtoPopupView, public IWindowView {
public:
    static constexpr const char* CLOSE = "close";
    static constexpr double UI_HEADER_Y = 25;
    // The rightmost x of the close button: 894 - 54.
    static constexpr double CLOSE_MAX_X = 840;

    // A title, when given, is the header's text.
    explicit BigWindowView(std::string title = "");

    // The x of a big window's close button that keeps it on a stage `stageWidth` wide:
    // min(maxX, stage width - x of the game view - button width - 10).
    static double closeButtonX(double stageWidth, double buttonWidth, double maxX = CLOSE_MAX_X);

    void initClass(const std::any& obj = {}, const std::shared_ptr<ProtoPopupModel>& model = nullptr) override;

    void headerText(const std::string& text);
    const std::shared_ptr<platform::canvas::GpuTextField>& header() const { return _header; }
    const std::shared_ptr<WindowCloseBigButton>& closeButton() const { return _btnClose; }

    void dispose() override;

protected:
    virtual void createComponents();
    virtual void createComponent_Back();
    virtual void createComponent_CloseButton();
    virtual void createComponent_Header();
    virtual void onCloseClick();
    // x = min(closeMaxX(), stage width - x of the game view - button width - 10).
    void placeCloseButton();
    // The rightmost x of the close button on a wide stage.
    virtual double closeMaxX() const { return CLOSE_MAX_X; }

    std::any _windowData;
    std::shared_ptr<platform::display::Image> _shadow;
    std::shared_ptr<platform::display::Image> _background;
    std::shared_ptr<platform::canvas::GpuTextField> _header;
    std::shared_ptr<WindowCloseBigButton> _btnClose;

private:
    std::string title_;
    platform::core::ListenerId closeListener_ = 0;
    std::weak_ptr<platform::display::Stage> stage_;
    platform::core::ListenerId resizeListener_ = 0;
};

}  // namespace zelvo
