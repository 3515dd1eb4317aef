#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform::display {
class Image;
}

namespace zelvo {

class BaseButton;
class PriceElement;
class StorePackage;
struct PaymentOutcome;

// The state of an amulet on offer: the price line, a "BUY" button and the sale badge when the
// package is discounted. "BUY" for dollars ("USD") pays through the payment entry with the button
// disabled (alpha 0.8) until the payment ends; any other currency asks for confirmation when the
// player's silver is above the cost, and otherwise says the silver is not enough.
class AmuletStateBuy : public platform::display::Sprite {
public:
    static constexpr const char* BUY = "BUY";
    static constexpr double BUY_X = 28;
    static constexpr double BUY_Y = 240;
    static constexpr double DISABLED_ALPHA = 0.8;

    void initClass(const std::shared_ptr<StorePackage>& package);

    // The price the player pays: the discount price when the package has one, else the price.
    static double cost(const StorePackage& package);

    const std::shared_ptr<PriceElement>& price() const { return price_; }
    const std::shared_ptr<BaseButton>& button() const { return button_; }
    const std::shared_ptr<platform::display::Image>& saleBadge() const { return sale_; }
    // Whether a payment started here has not ended yet.
    bool paying() const { return paying_; }

    // What the button's press does.
    virtual void OkBtnClick();

    void dispose() override;

protected:
    virtual void createPrice();
    virtual void createButton();
    virtual void createTransparent();
    // The button's label.
    virtual std::string buttonLabel() const { return BUY; }

    std::shared_ptr<StorePackage> package_;

private:
    void paymentFinished(const PaymentOutcome& outcome);

    std::shared_ptr<PriceElement> price_;
    std::shared_ptr<BaseButton> button_;
    std::shared_ptr<platform::display::Image> sale_;
    bool paying_ = false;
};

}  // namespace zelvo
