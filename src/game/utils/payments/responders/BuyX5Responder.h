#pragma once

#include <cstdint>

#include "utils/payments/BaseResponder.h"

namespace zelvo {

// The responder of the welcome bonus's x5 button: adds `x5Value` (set by the caller before the
// purchase) to the player's silver, lets the profile panel count up and opens the x5
// congratulation.
class BuyX5Responder : public BaseResponder {
public:
    std::int32_t x5Value() const { return x5Value_; }
    void x5Value(std::int32_t value) { x5Value_ = value; }

protected:
    void grant(const StorePackage& package) override;
    const PopupKind& popupKind() const override;
    const char* name() const override { return "BuyX5Responder"; }

private:
    std::int32_t x5Value_ = 0;
};

}  // namespace zelvo
