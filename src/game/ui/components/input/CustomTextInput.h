#pragma once

#include <cstdint>
#include <memory>

#include "platform/controls/TextInput.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"

namespace zelvo {

// The search field of the gift windows: black "Arial" 16 (the prompt too) on the field picture,
// the text 10 px in from the left and 33 px from the right, and the 24 x 24 search icon 5 px in
// from the right edge, centred vertically (at y 3 before a size is set).
//
// Besides the control's own "change" on every edit, it can hold back a notice until typing
// pauses: with `changeTimeFilter` above 0 (seconds), "change_with_timer" comes once that long
// after the last edit of a burst. The delay a burst waits is the one set when it began. The wait
// is a runtime timer that `dispose()` cancels.
class CustomTextInput : public platform::controls::TextInput {
public:
    static constexpr const char* CHANGE_WITH_TIMER = "change_with_timer";
    static constexpr double PADDING_LEFT = 10;
    static constexpr double PADDING_RIGHT = 33;
    static constexpr double FONT_SIZE = 16;
    static constexpr double ICON_SIZE = 24;
    static constexpr double ICON_RIGHT = 5;
    static constexpr double ICON_TOP = 3;

    CustomTextInput();

    using TextInput::height;
    using TextInput::width;
    void width(double v) override;
    void height(double v) override;

    double changeTimeFilter() const { return changeTimeFilter_; }
    void changeTimeFilter(double seconds) { changeTimeFilter_ = seconds; }

    // The search icon (nullptr when the art is missing).
    const std::shared_ptr<platform::display::Image>& icon() const { return icon_; }
    // Whether a debounced notice is waiting.
    bool waiting() const { return debounce_.pending(); }

    void dispose() override;

private:
    void onChange();

    std::shared_ptr<platform::display::Image> icon_;
    double changeTimeFilter_ = 0;
    std::int64_t burstDelayMs_ = 0;
    platform::core::TimeoutHandle debounce_;
    platform::core::ListenerId changeListener_ = 0;
};

}  // namespace zelvo
