#pragma once

#include <memory>

#include "gameViews/sales/windows/SalesSimpleWindowView.h"

namespace zelvo {

class TimerComponent;

// The view of the timed sale window (popup kind SALES_WITH_TIME): also a countdown near the top,
// "Time left: " and the time left, from the model's `leftTime`; at 0 BUY is disabled.
class SalesTimeWindowView : public SalesSimpleWindowView {
public:
    static constexpr const char* PRE_TEXT = "Time left: ";
    static constexpr double TIMER_Y = 14;

    const std::shared_ptr<TimerComponent>& timer() const { return timer_; }
    // BUY is enabled only while time is left.
    void isEnableBuyAction(bool enabled) override;

    void dispose() override;

protected:
    void createComponents() override;

private:
    void centreTimer();

    std::shared_ptr<TimerComponent> timer_;
};

}  // namespace zelvo
