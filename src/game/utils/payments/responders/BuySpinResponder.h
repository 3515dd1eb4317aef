#pragma once

#include "utils/payments/BaseResponder.h"

namespace zelvo {

// The responder of the balancing bonus's buy-spins button: adds the first item's count to the
// free spins, re-checks the free-spins cloud, refreshes the spin buttons and opens the spins
// congratulation.
class BuySpinResponder : public BaseResponder {
protected:
    void grant(const StorePackage& package) override;
    const PopupKind& popupKind() const override;
    const char* name() const override { return "BuySpinResponder"; }
};

}  // namespace zelvo
