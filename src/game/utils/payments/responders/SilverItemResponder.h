#pragma once

#include "utils/payments/BaseResponder.h"

namespace zelvo {

// The responder of the silver shop's "Buy Coins": adds the first item's silver, switches on the
// shop's gift (the first item that is a special amulet with a time limit) without awaiting the
// answer, lets the profile panel count up, and opens the purchase congratulation.
class SilverItemResponder : public BaseResponder {
protected:
    void grant(const StorePackage& package) override;
    const PopupKind& popupKind() const override;
    const char* name() const override { return "SilverItemResponder"; }
};

}  // namespace zelvo
