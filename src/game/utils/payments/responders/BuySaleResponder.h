#pragma once

#include "utils/payments/BaseResponder.h"

namespace zelvo {

// The responder of the sale popup, by the first item's `entity_name`: "silver" adds its count to
// the player's silver (counted up on the profile panel); "free-spin" makes its count the free
// spins held (it replaces them) and refreshes the spin buttons; anything else grants nothing on
// the client. Opens the purchase congratulation.
class BuySaleResponder : public BaseResponder {
protected:
    void grant(const StorePackage& package) override;
    const PopupKind& popupKind() const override;
    const char* name() const override { return "BuySaleResponder"; }
};

}  // namespace zelvo
