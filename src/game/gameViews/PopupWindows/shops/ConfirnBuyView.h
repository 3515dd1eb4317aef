#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"
#include "platform/display/Image.h"
#include "platform/display/Scale9Image.h"

namespace zelvo {

class cButton;

// The window of the silver-purchase popups: the small popup background, the close button at its
// top right and the divider under the funds line; the controller adds the rest in order.
class ConfirnBuyView : public ProtoPopupView {
public:
    static constexpr double CLOSE_RIGHT = 40;
    static constexpr double CLOSE_Y = 10;
    static constexpr double LINE_Y = 45;
    static constexpr double LINE_INSET = 15;

    double windowWidth() const;

    void addBack(const std::shared_ptr<platform::display::Image>& back);
    void addButtonClose(const std::shared_ptr<cButton>& button);
    // A horizontal divider across the popup under the funds line.
    void addLine();

    const std::shared_ptr<platform::display::Image>& back() const { return back_; }
    const std::shared_ptr<platform::display::Scale9Image>& line() const { return line_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Image> back_;
    std::shared_ptr<platform::display::Scale9Image> line_;
};

}  // namespace zelvo
