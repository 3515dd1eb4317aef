#pragma once

#include <cstdint>
#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/core/Timer.h"
#include "utils/GameSprite.h"

namespace zelvo {

class IAmulet;
class ExternalResourceImage;

// The amulet line: the first special amulet's picture, its name in upper case and the time it has
// left, counted down once a second; "expired" (with the line as data) when the time is up.
class AmuletTimerInfo : public GameSprite {
public:
    static constexpr const char* EXPIRED = "expired";
    static constexpr std::int64_t TICK_MS = 1000;

    ~AmuletTimerInfo() override;

    void initClass(const std::shared_ptr<IAmulet>& amulet);
    const std::shared_ptr<IAmulet>& amulet() const { return amulet_; }
    std::int64_t secondsLeft() const { return seconds_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& nameLabel() const { return name_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& timeLabel() const { return time_; }
    // Stops the countdown.
    void stopTimer();

    void dispose() override;

protected:
    void createTimer();
    void timerHandler();

private:
    std::shared_ptr<IAmulet> amulet_;
    std::int64_t seconds_ = 3600;
    std::shared_ptr<platform::core::Timer> timer_;
    std::shared_ptr<ExternalResourceImage> icon_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<platform::canvas::GpuTextField> time_;
    bool expired_ = false;
};

}  // namespace zelvo
