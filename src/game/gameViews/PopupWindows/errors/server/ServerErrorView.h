#pragma once

#include <memory>
#include <string>

#include "gameViews/PopupWindows/base/MediumWindowView.h"

namespace zelvo {

class cButton;

// The server error window: the medium background, the message (HTML, "<br>" breaks its lines) in
// the title font, smaller when a line would not fit whole, and one "Try again" button; no close
// button and no header.
class ServerErrorView : public MediumWindowView {
public:
    static constexpr const char* BTN_REFRESH_TITLE = "Try again";

    // The data object's "message", or "" when it has none.
    static std::string messageOf(const std::any& obj);

    const std::shared_ptr<platform::canvas::GpuTextField>& description() const { return _tfDescription; }
    const std::shared_ptr<cButton>& button() const { return _btnCancel; }

    void dispose() override;

protected:
    void createComponents() override;
    void createComponent_CloseButton() override {}
    void createComponent_Header() override {}
    // The smallest size the message shrinks to.
    static constexpr double MIN_FONT_SIZE = 20;
    // Shrinks the message's font from its size until each of its lines (those its "<br>" make)
    // fits the field's width, so that no line of the message is broken in two.
    static void keepLinesWhole(platform::canvas::GpuTextField& field);

    // The button's title.
    virtual std::string buttonTitle() const { return BTN_REFRESH_TITLE; }

    std::shared_ptr<platform::canvas::GpuTextField> _tfDescription;
    std::shared_ptr<cButton> _btnCancel;
};

}  // namespace zelvo
