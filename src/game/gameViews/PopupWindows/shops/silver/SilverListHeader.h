#pragma once

#include <memory>
#include <vector>

#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Image;
}

namespace zelvo {

// The column titles of the silver shop's list: "Amount", "Gift" and "Price" on a dark strip,
// with a separator line under it.
class SilverListHeader : public platform::display::Sprite {
public:
    static constexpr double WIDTH = 760;
    static constexpr double HEIGHT = 50;
    static constexpr const char* AMOUNT = "Amount";
    static constexpr const char* GIFT = "Gift";
    static constexpr const char* PRICE = "Price";

    void initClass();

    const std::shared_ptr<platform::display::Image>& strip() const { return strip_; }
    const std::vector<std::shared_ptr<platform::canvas::GpuTextField>>& titles() const { return titles_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Image> strip_;
    std::shared_ptr<platform::display::Image> line_;
    std::vector<std::shared_ptr<platform::canvas::GpuTextField>> titles_;
};

}  // namespace zelvo
