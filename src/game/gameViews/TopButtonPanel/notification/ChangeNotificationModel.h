#pragma once

#include <cstdint>
#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/TouchEvent.h"

namespace zelvo {

class ChangeNotificationView;
class ServerResponses;

// What the daily-place badge shows and when: the place it remembers, the arrow and number of a
// change, five seconds of full opacity after each change and the fade after them, and the touch
// that opens the daily leaderboard.
class ChangeNotificationModel {
public:
    // The width given to an arrow in the layout.
    static constexpr int ARROW_WIDTH = 17;
    static constexpr std::int64_t SHOW_MS = 5000;
    static constexpr double FADE_STEP = 0.1;

    ChangeNotificationModel() = default;
    ChangeNotificationModel(const ChangeNotificationModel&) = delete;
    ChangeNotificationModel& operator=(const ChangeNotificationModel&) = delete;
    ~ChangeNotificationModel();

    // Takes the view's pictures and label and starts listening to its touches and to "SCORES_MY_PLACES".
    void init(const std::shared_ptr<ChangeNotificationView>& view);

    // A new daily place may have come: shown unless a tournament is current.
    void newPositionsSpin();
    // Shows a place that differs from the remembered one (0 shows nothing).
    void changeValueDaily(std::int32_t place);
    // The answer of the player's places: its daily place is remembered, nothing is shown.
    void resonseMyPlaces();

    bool timerRunning() const { return myTimer.pending(); }
    bool fading() const { return frame_ != 0; }

    // Stops the timer, the fade and every listener.
    void dispose();

    // The daily place last remembered; 0 means none.
    std::int32_t mOldDailyValue = 999999;
    std::shared_ptr<platform::canvas::GpuTextField> mValue;
    std::shared_ptr<platform::display::Image> mArrowTop;
    std::shared_ptr<platform::display::Image> mArrowBotom;
    // A touch began on the badge and has not moved.
    bool mIsDown = false;

private:
    void onTouch(platform::display::TouchEvent& event);
    void startFade();
    void stopFade();
    void onFrame();
    static void show(const std::shared_ptr<platform::display::Image>& arrow, bool on);

    std::weak_ptr<ChangeNotificationView> view_;
    platform::core::ListenerId touch_ = 0;
    platform::core::ListenerId frame_ = 0;
    std::weak_ptr<platform::core::EventDispatcher> router_;
    platform::core::ListenerId places_ = 0;
    bool handShown_ = false;
    platform::core::TimeoutHandle myTimer;
};

}  // namespace zelvo
