#pragma once

#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Image;
}

namespace zelvo {

class StorePackage;

// The price line of an offer, centred on its origin: the currency icon and the price, and, when
// the offer has a discount (`discount_price` set and not 0), the price struck through by a red
// line and followed by the icon and the discount price in red. The icon is the silver coin for
// "Silver", a "$" for "USD" and nothing for any other currency. The finished line is flattened.
class PriceElement : public platform::display::Sprite {
public:
    static constexpr const char* SILVER = "Silver";
    static constexpr const char* USD = "USD";

    // The width the "$" counts for in the layout, whatever its box.
    static constexpr double USD_ICON_WIDTH = 9;
    // The room between the price and the discount's icon, and what the centring counts for it.
    static constexpr double DISCOUNT_GAP = 7;
    static constexpr double DISCOUNT_GAP_COUNTED = 6;
    // How much longer than the price's text the strike line is, and its height.
    static constexpr double STRIKE_EXTRA = 6;
    static constexpr double STRIKE_HEIGHT = 20;

    void initClass(const StorePackage& package);

    // Whether a package's price line shows a discount.
    static bool hasDiscount(const StorePackage& package);

    // What the line shows (none where it shows no such thing).
    const std::shared_ptr<platform::display::DisplayObject>& priceIcon() const { return priceIcon_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& priceText() const { return priceText_; }
    const std::shared_ptr<platform::display::DisplayObject>& discountIcon() const { return discountIcon_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& discountText() const { return discountText_; }
    const std::shared_ptr<platform::display::Image>& strikeLine() const { return strikeLine_; }
    // Half of the line's counted width: the price's icon starts at -h.
    double halfWidth() const { return half_; }

    void dispose() override;

private:
    // One sum of the line: its currency icon and its amount.
    struct Sum {
        std::shared_ptr<platform::display::DisplayObject> icon;
        double iconWidth = 0;
        std::shared_ptr<platform::canvas::GpuTextField> amount;
        double amountWidth = 0;
    };
    static Sum makeSum(const std::string& currency, double value, bool discount);

    std::shared_ptr<platform::display::DisplayObject> priceIcon_;
    std::shared_ptr<platform::canvas::GpuTextField> priceText_;
    std::shared_ptr<platform::display::DisplayObject> discountIcon_;
    std::shared_ptr<platform::canvas::GpuTextField> discountText_;
    std::shared_ptr<platform::display::Image> strikeLine_;
    double half_ = 0;
};

}  // namespace zelvo
