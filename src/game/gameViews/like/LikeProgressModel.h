#pragma once

#include <memory>

#include "gameViews/like/ILikeProgressModelDispatcher.h"

namespace zelvo {

// The like-and-share widget's model: whether the player likes the fan page and has shared, and
// whether the start-up check has answered. Setting `isPageFan` after the check tells the view
// ("update_like"). The model registers the start-up check (`CheckFBPageFan`, 2 seconds after each
// dispatch) and unregisters it when disposed.
class LikeProgressModel : public ILikeProgressModelDispatcher {
public:
    static constexpr int CHECK_DELAY = 2;

    bool isPageFan() const override { return isPageFan_; }
    void isPageFan(bool value);
    bool isPageShare() const override { return isPageShare_; }
    void isPageShare(bool value) { isPageShare_ = value; }
    bool initialized() const { return initialized_; }

    // Registers the start-up check with the command manager.
    void registerCheck();
    // Marks the model initialised and announces "initialized" the first time only.
    void init();
    void dispose();

private:
    bool isPageFan_ = false;
    bool isPageShare_ = false;
    bool initialized_ = false;
    bool registered_ = false;
};

}  // namespace zelvo
