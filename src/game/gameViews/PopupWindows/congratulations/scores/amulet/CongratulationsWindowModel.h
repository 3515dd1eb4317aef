#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/PopupWindows/base/BaseWindowModel.h"

namespace zelvo {

class IAmulet;

// The award window's model: centred as a window of 317 by 342; on its first `initClass` it takes
// the opener's amulet (else a default good-points amulet), makes it the player's good-points
// amulet and puts it on the player. After showing, "award_01" sounds.
class CongratulationsWindowModel : public BaseWindowModel {
public:
    static constexpr int WINDOW_WIDTH = 317;
    static constexpr int WINDOW_HEIGHT = 342;
    static constexpr const char* DEFAULT_NAME = "[Good Zelvo Amulet]";
    static constexpr double DEFAULT_TIMER_SECONDS = 1440;
    static constexpr const char* _description =
        "You\u2019ve reached {place} in the daily\nscoreboard. This talisman will bring\nyou luck for the next {hours} hours";

    // What the opener hands the window.
    struct Data {
        std::shared_ptr<IAmulet> amulet;
    };
    // What the view is built from.
    struct ViewData {
        std::string description;
        std::shared_ptr<IAmulet> amulet;
    };

    // The default amulet's big picture (the setting `defaultAmuletPicture`); empty: the stand-in
    // picture under the resource base.
    static std::string DEFAULT_AMULET_PICTURE();
    static void DEFAULT_AMULET_PICTURE(std::string url);

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    std::any getViewDataObject() const override;
    const std::shared_ptr<IAmulet>& amulet() const { return amulet_; }

    // 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 22nd, 101st, 111th...
    static std::string ordinal(std::int64_t number);
    // The template filled for a daily place and the seconds the amulet has left: the number as
    // the countdown counts it, and its unit ("hours", else "minutes" or "seconds" under an hour
    // or a minute).
    static std::string description(std::int64_t place, double secondsLeft);

    void dispose() override;

protected:
    void afterShow() override;

private:
    std::shared_ptr<IAmulet> amulet_;
    bool initialised_ = false;
};

}  // namespace zelvo
