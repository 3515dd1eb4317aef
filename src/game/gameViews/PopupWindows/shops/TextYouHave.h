#pragma once

#include <cstdint>
#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The funds line of the silver-purchase popups: "You have  ", the amount followed by " coins" in
// the highlighted style, and " to spend.", 2 pixels apart, the whole line centred on x = 0. The
// amount is the one given when the line is made; it does not follow later changes. The line is
// laid out again on the first frame it is shown in, once its texts have measured themselves.
class TextYouHave : public platform::display::Sprite {
public:
    static constexpr const char* YOU_HAVE = "You have  ";
    static constexpr const char* COINS = " coins";
    static constexpr const char* TO_SPEND = " to spend.";
    static constexpr double GAP = 2;

    explicit TextYouHave(std::int32_t silver);

    // Lays the three texts out around x = 0.
    void layout();

    const std::shared_ptr<platform::canvas::GpuTextField>& youHave() const { return youHave_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& amount() const { return amount_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& toSpend() const { return toSpend_; }

    void dispose() override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> youHave_;
    std::shared_ptr<platform::canvas::GpuTextField> amount_;
    std::shared_ptr<platform::canvas::GpuTextField> toSpend_;
    platform::core::ListenerId frame_ = 0;
};

}  // namespace zelvo
