#pragma once

#include <functional>
#include <memory>

#include "platform/core/EventDispatcher.h"

namespace zelvo {

class ReelsView;

// The stop of the wheel group: brakes the star, then each wheel onto the server's value, keeps
// the spinning sound's volume with the wheels' speed, and reports once both wheels stand.
class ReelsModel : public platform::core::EventDispatcher {
public:
    void initClass(const std::shared_ptr<ReelsView>& view) { view_ = view; }

    // Stops the group on MainServerVars::zelvoReel's values; `callback` is called once, when both
    // wheels stand.
    void stopReel(std::function<void()> callback);
    double stopAngle() const { return stopAngle_; }

    void dispose();

private:
    void stopEnd();
    void changeVolume();
    void stopVolume();

    std::weak_ptr<ReelsView> view_;
    std::function<void()> callback_;
    double stopAngle_ = 0;
    platform::core::ListenerId volumeListener_ = 0;
};

}  // namespace zelvo
