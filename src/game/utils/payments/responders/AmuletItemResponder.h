#pragma once

#include "utils/payments/BaseResponder.h"

namespace zelvo {

// The responder of an amulet bought for money in the amulet store: asks the server to switch the
// first item's amulet on and, when the answer of that request comes (another sender's answer of
// the same command does not count), opens the purchase congratulation, hands the package to the
// open amulet store (`responseBuy`) and reports success. When its own activation fails it does
// the same: the purchase was paid and verified, and the store's buy button waits for the report.
class AmuletItemResponder : public BaseResponder {
protected:
    void verified() override;
    void grant(const StorePackage&) override {}
    const PopupKind& popupKind() const override;
    const char* name() const override { return "AmuletItemResponder"; }

private:
    void activated();
};

}  // namespace zelvo
