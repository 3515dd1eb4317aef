#pragma once

#include "gameViews/PopupWindows/shops/ConfirnBuyController.h"

namespace zelvo {

// The not-enough-silver popup (popup kind NOT_ENOUGTH_SILVER), opened with the `StorePackage`:
// the confirmation popup with the red headline "Not enough silver to buy" and, beside CANCEL,
// GET COINS, which opens the silver shop over the store and closes this popup (no analytics).
class NotEnoughtSilverController : public ConfirnBuyController {
public:
    static constexpr const char* NOT_ENOUGH = "Not enough silver to buy";
    static constexpr const char* GET_COINS = "GET COINS";

protected:
    void createConfirmYour() override;
    void createButtons() override;
    void OkBtnClick() override;
};

}  // namespace zelvo
