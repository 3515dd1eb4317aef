#pragma once

#include <any>
#include <memory>
#include <string>

#include "gameViews/ViewController.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"
#include "storage/tournament/TournamentVO.h"

namespace zelvo {

class TouchInjector;

// The banner over the slot machine while a tournament round is played: the silver jackpot, the
// time left in the player's round and the points jackpot side by side, and an info mark. The
// jackpots follow the status hub's relays; the time is read from the record once a second (the
// record runs the round's clock) and stays at its last value once the round is over. A touch
// that ends on the banner opens the tournaments window on its live tab.
class TournamentHeadComponent : public ViewController {
public:
    static constexpr std::uint32_t SILVER_COLOR = 0xD9D9D9;
    static constexpr std::uint32_t ZELVO_COLOR = 0xFF9C1A;

    TournamentHeadComponent();
    ~TournamentHeadComponent() override;

    // The record to show; set before `init`.
    std::shared_ptr<TournamentVO> tournament;
    // Builds the banner; a second call does nothing.
    void init();

    const std::shared_ptr<platform::canvas::GpuTextField>& silverText() const { return silver_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& timeText() const { return time_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& zelvoText() const { return zelvo_; }
    const std::shared_ptr<platform::display::Image>& infoMark() const { return info_; }
    bool ticking() const { return timer_ && timer_->running() && tickListener_ != 0; }
    const std::shared_ptr<TouchInjector>& touchInjector() const { return touch_; }

    // The number a jackpot event carries; 0 for anything but a whole number.
    static std::string jackpotText(const std::any& data);

    void dispose() override;

private:
    void tick();
    void stopTicking();
    void onTouchEnded(const platform::display::TouchEvent& event);

    bool initialised_ = false;
    bool disposed_ = false;
    std::shared_ptr<TouchInjector> touch_;
    platform::core::ListenerId touchListener_ = 0;
    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::canvas::GpuTextField> silver_;
    std::shared_ptr<platform::canvas::GpuTextField> time_;
    std::shared_ptr<platform::canvas::GpuTextField> zelvo_;
    std::shared_ptr<platform::display::Image> info_;
    platform::core::ListenerId silverListener_ = 0;
    platform::core::ListenerId zelvoListener_ = 0;
    std::shared_ptr<platform::core::Timer> timer_;
    platform::core::ListenerId tickListener_ = 0;
};

}  // namespace zelvo
