#pragma once

#include <memory>

#include "gameViews/footer/footerBetAndWin/WinDisplayView.h"
#include "platform/display/Tween.h"

namespace zelvo {

// A win display's count-up: the value shown (`mWin`), whether a count-up runs (`play`) and the
// counted record (`obj`). A count-up runs over 1 second, linearly, on the display framework's
// animation clock, and shows the counted value rounded to the nearest whole number (halves up)
// at each update. A reset to 0 ends a running count-up, so a new spin never shows the old count.
class WinCountModel : public std::enable_shared_from_this<WinCountModel> {
public:
    static constexpr double COUNT_SECONDS = 1.0;

    struct Obj {
        double win = 0;
    };

    explicit WinCountModel(std::shared_ptr<WinDisplayView> view);
    virtual ~WinCountModel();
    WinCountModel(const WinCountModel&) = delete;
    WinCountModel& operator=(const WinCountModel&) = delete;

    virtual void changeWin(int value) = 0;

    int mWin() const { return mWin_; }
    bool play() const { return play_; }
    const Obj& obj() const { return obj_; }
    // Ends a running count-up and forgets the view.
    void dispose();

    // Nearest whole number, halves rounded upward.
    static int roundHalfUp(double value);

protected:
    // Ends a running count-up and shows `value` at once.
    void show(int value);
    // Counts from `from` to `to`; without an animation clock the value is shown at once.
    void countUp(double from, int to);

private:
    void update();
    void stopCount();

    std::shared_ptr<WinDisplayView> view_;
    int mWin_ = 0;
    bool play_ = false;
    Obj obj_;
    std::shared_ptr<platform::display::Tween> tween_;
};

}  // namespace zelvo
