#pragma once

#include <functional>
#include <memory>
#include <string>

#include "utils/GameSprite.h"

namespace platform::canvas {
class GpuTextField;
}

namespace zelvo {

class BigPinkButton;
class cButton;

// The bonus wheel's panel once the wheels stand: "You have won", the amount, "Zelvo Points", and
// the buttons OK and Share. OK sends the "ok" analytics event and calls the OK callback (once);
// Share sends "share", shares the win where the device and the player allow it, then calls the
// OK callback without the "ok" event. Either way both callbacks are then dropped.
class ZelvoReelWinIfomation : public GameSprite {
public:
    static constexpr const char* WON = "You have won";
    static constexpr const char* POINTS = "Zelvo Points";
    static constexpr const char* OK_LABEL = "OK";
    static constexpr const char* SHARE_LABEL = "Share";
    static constexpr std::uint32_t AMOUNT_SHADOW = 0x36150E;

    void initClass(int amount, std::function<void()> ok = nullptr, std::function<void()> share = nullptr);

    int amount() const { return amount_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& amountField() const { return amountField_; }
    const std::shared_ptr<cButton>& okButton() const { return ok_; }
    const std::shared_ptr<BigPinkButton>& shareButton() const { return share_; }

    // The Open Graph object of a win: the objects base + "objects/zelvo-wheel/<amount>?cc=<random>".
    static std::string shareObject(int amount);

    void dispose() override;

private:
    void okClick();
    void shareClick();
    void shareWin() const;
    void finish();

    int amount_ = 0;
    std::function<void()> okCallback_;
    std::function<void()> shareCallback_;
    std::shared_ptr<platform::canvas::GpuTextField> amountField_;
    std::shared_ptr<cButton> ok_;
    std::shared_ptr<BigPinkButton> share_;
};

}  // namespace zelvo
