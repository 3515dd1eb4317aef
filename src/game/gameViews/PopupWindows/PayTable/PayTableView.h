#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupView.h"

namespace platform::display {
class Image;
}

namespace zelvo {

// The pay table window's container: the shadow, the big window's background and the pay-table
// picture, which carries the whole table (the client holds no pay values). Its pieces are never
// reported loaded: the controller shows the window itself.
class PayTableView : public ProtoPopupView {
public:
    // Declared for the window's layout; the close button is placed by the controller.
    static constexpr double sButtonCloseX = 940;
    static constexpr double sButtonCloseY = 20;

    void initClass(const std::any& obj = {}, const std::shared_ptr<ProtoPopupModel>& model = nullptr) override;

    const std::shared_ptr<platform::display::Image>& table() const { return table_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Image> shadow_;
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::Image> table_;
};

}  // namespace zelvo
