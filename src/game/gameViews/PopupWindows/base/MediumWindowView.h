#pragma once

#include <any>
#include <memory>
#include <string>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"

namespace zelvo {

class SmallWindowCloseButton;

// The medium window frame (317 by 342): the small popup background, a close button at its top
// right and a centred header.
class MediumWindowView : public ProtoPopupView {
public:
    static constexpr const char* CLOSE = "close";
    static constexpr double UI_HEADER_Y = 25;

    void initClass(const std::any& obj = {}, const std::shared_ptr<ProtoPopupModel>& model = nullptr) override;

    // Sets the header's text and centres it on the background again.
    void headerText(const std::string& text);
    const std::shared_ptr<platform::canvas::GpuTextField>& header() const { return _header; }
    const std::shared_ptr<platform::display::Image>& background() const { return _background; }
    double backgroundWidth() const { return _background ? _background->width() : 0; }

    void dispose() override;

protected:
    virtual void createComponents();
    virtual void createComponent_Back();
    virtual void createComponent_CloseButton();
    virtual void createComponent_Header();
    virtual void onCloseClick();

    std::any _windowData;
    std::shared_ptr<platform::display::Image> _background;
    std::shared_ptr<platform::canvas::GpuTextField> _header;
    std::shared_ptr<SmallWindowCloseButton> _btnClose;
};

}  // namespace zelvo
