#pragma once

#include <cstdint>
#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// "You've got" N "free spins" on one line, 10 pixels apart, the line centred on the block's
// origin; N is the balancing bonus plus the bankrupt bonus of the last spin answer.
class BalancingBonusInfoBlock : public platform::display::Sprite {
public:
    static constexpr const char* YOU_GOT = "You've got";
    static constexpr const char* FREE_SPINS = "free spins";
    static constexpr double GAP = 10;

    void initClass();

    const std::shared_ptr<platform::canvas::GpuTextField>& first() const { return first_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& number() const { return number_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& last() const { return last_; }

    void dispose() override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> first_;
    std::shared_ptr<platform::canvas::GpuTextField> number_;
    std::shared_ptr<platform::canvas::GpuTextField> last_;
};

}  // namespace zelvo
