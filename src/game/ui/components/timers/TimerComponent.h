#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/controls/Label.h"
#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// A one-line countdown: `preText`, the time left as "[DD:][HH:]MM:SS", then `postText`, in a
// centred 200 x 30 label. Once started it ticks every second: one second off (never below 0),
// the text redrawn, `onUpdate` told the seconds left. It does not stop at 0: it goes on showing
// "00:00" and reporting 0 each second until it is paused, stopped or disposed.
class TimerComponent : public platform::display::Sprite {
public:
    using UpdateCallback = std::function<void(double secondsLeft)>;

    static constexpr std::int64_t TICK_MS = 1000;
    static constexpr double LABEL_WIDTH = 200;
    static constexpr double LABEL_HEIGHT = 30;

    // Builds the label and the stopped timer, and ticks once (a new countdown shows "00:00").
    TimerComponent();
    ~TimerComponent() override;

    // Shown by the next start or tick.
    double leftTime() const { return leftTime_; }
    void leftTime(double seconds) { leftTime_ = seconds; }
    const std::string& preText() const { return preText_; }
    void preText(std::string v) { preText_ = std::move(v); }
    const std::string& postText() const { return postText_; }
    void postText(std::string v) { postText_ = std::move(v); }

    // Each redraws the label's text in the current colour, family and size.
    std::uint32_t textColor() const { return textColor_; }
    void textColor(std::uint32_t rgb);
    const std::string& textFontFamily() const { return textFontFamily_; }
    void textFontFamily(std::string family);
    double textFontSize() const { return textFontSize_; }
    void textFontSize(double size);

    const UpdateCallback& onUpdate() const { return onUpdate_; }
    void onUpdate(UpdateCallback callback) { onUpdate_ = std::move(callback); }

    // Shows the kept time at once, without counting it down, and starts the ticking.
    void start();
    // Both stop the ticking; the time left is kept, and a later start goes on from it.
    void pause();
    void stop();
    bool running() const { return timer_ && timer_->running(); }

    // The label (none after dispose).
    const std::shared_ptr<platform::controls::Label>& label() const { return label_; }

    void dispose() override;

private:
    void tick();
    void showTime();
    void updateTextRenderer();

    double leftTime_ = 0;
    std::uint32_t textColor_ = 0xFFFFFF;
    std::string textFontFamily_ = "Arial";
    double textFontSize_ = 20;
    std::string preText_;
    std::string postText_;
    UpdateCallback onUpdate_;
    std::shared_ptr<platform::core::Timer> timer_;
    std::shared_ptr<platform::controls::Label> label_;
};

}  // namespace zelvo
