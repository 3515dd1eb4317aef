#pragma once

#include <memory>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class ProtoPopupController;
class StorePackage;

// The amulet store's holder of the to-unlock bubble, laid over the columns: at most one bubble at
// a time. A removed bubble leaves the display at once and is freed on the next turn of the loop,
// so that the tap that removed it (its own OK, or another locked column) returns first.
class PopupSprite : public platform::display::Sprite {
public:
    // Removes the bubble there is, then shows a new one for the locked package, centred on the
    // point (in the store window's coordinates).
    void createPopup(const std::shared_ptr<StorePackage>& package, const platform::display::Point& point);
    // Removes the bubble, when there is one.
    void clearPopUp();

    const std::shared_ptr<ProtoPopupController>& popup() const { return popup_; }

    void dispose() override;

private:
    std::shared_ptr<ProtoPopupController> popup_;
};

}  // namespace zelvo
