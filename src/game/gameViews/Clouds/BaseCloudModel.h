#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Timer.h"
#include "platform/display/DisplayObject.h"

namespace zelvo {

// The fades of a banner cloud. Each fade is a timer of 50 ms repeating 11 times that moves the
// view's alpha by 0.1 a tick, held within [0, 1]. A fade-out calls its callback on the first tick
// after which the alpha is below 0.1. A fade-out stops a fade-in that still runs, so a cloud
// removed while it appears fades out from where it stands and is always removed; a fade-in asked
// for during a fade-out stops the fade-outs and forgets the callback, so the cloud comes back.
// Every fade-out asked for while one runs runs beside it (two removals empty the cloud twice as
// fast). All timers stop when the model is disposed or destroyed.
class BaseCloudModel {
public:
    static constexpr int TICK_MS = 50;
    static constexpr int TICKS = 11;
    static constexpr double STEP = 0.1;

    using Returner = std::function<void()>;

    BaseCloudModel() = default;
    virtual ~BaseCloudModel();
    BaseCloudModel(const BaseCloudModel&) = delete;
    BaseCloudModel& operator=(const BaseCloudModel&) = delete;

    // Sets the view's alpha to 0 and starts the fade-in.
    void initClass(std::shared_ptr<platform::display::DisplayObject> view);
    // Fades the view in from its present alpha; ends a fade-out that runs.
    void startShowCloud();
    // Fades the view out from its present alpha and calls `returner` once it is below 0.1.
    void startRemoveCloud(Returner returner);
    // A fade-out has been asked for and has not called back yet.
    bool removing() const { return static_cast<bool>(returner_); }
    // Stops every timer, forgets the callback and the view.
    void dispose();

    const std::shared_ptr<platform::core::Timer>& lastTimer() const { return lastTimer_; }

private:
    struct Fade {
        std::shared_ptr<platform::core::Timer> timer;
        bool out = false;
    };
    void startFade(bool out);
    void stopFades(bool out);
    void tick(platform::core::Timer* timer, bool out);

    std::shared_ptr<platform::display::DisplayObject> view_;
    Returner returner_;
    std::vector<Fade> fades_;
    std::shared_ptr<platform::core::Timer> lastTimer_;
};

}  // namespace zelvo
