#pragma once

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

class InfoWindowView;

// The info window, opened with {key}: "about", "help" or "tos" (one filler text under three
// title pictures). Its text is built once the window has been placed; the close button or
// Escape closes it.
class InfoWindowController : public BaseWindowController {
public:
    std::shared_ptr<InfoWindowView> infoView() const;

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
    std::shared_ptr<BaseWindowModel> createModel() override;
    void initView() override;
    void removeEvents() override;
};

}  // namespace zelvo
