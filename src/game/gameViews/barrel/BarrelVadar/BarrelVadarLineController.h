#pragma once

#include <memory>

#include "platform/core/Runtime.h"
#include "utils/GameController.h"

namespace zelvo {

class BarrelVadarLineView;
class TouchInjector;

// One drum in motion: the staggered start and speed-up, the storm's change of direction, the
// brake onto the rest angle with its skid and settle, and the drag by a finger. It dispatches
// "end_move" when it comes to rest after a spin, and reports drags as "line_drag",
// "need_start_drag" and "custom_drag_ended" (data: a record with "line" and "position" or
// "direction").
class BarrelVadarLineController : public GameController {
public:
    static constexpr const char* END_MOVE = "end_move";
    static constexpr const char* LINE_DRAG = "line_drag";
    static constexpr const char* NEED_START_DRAG = "need_start_drag";
    static constexpr const char* CUSTOM_DRAG_ENDED = "custom_drag_ended";
    // Degrees of drag that start a spin on a late release; half of it on a quick one.
    static constexpr double MOVED_X_FOR_DRAG = 40;
    // Milliseconds within which a release counts as quick.
    static constexpr int DRAG_QUICK_MS = 2000;
    // Degrees per display frame of the steps back to a rest or drag start.
    static constexpr double STEP_BACK = 5;
    // Frames of the brake (2 x 40) and of the settle (0.8 x 20).
    static constexpr double BRAKE_FRAMES = 80;
    static constexpr double SETTLE_FRAMES = 16;

    enum class Phase { Rest, Starting, Turning, WaitBrake, Braking, Settling };

    explicit BarrelVadarLineController(int lineNumber);
    ~BarrelVadarLineController() override;

    // Makes the view; to be called once, right after construction.
    void initClass();
    const std::shared_ptr<BarrelVadarLineView>& view() const { return view_; }
    int lineNumber() const { return lineNumber_; }

    // True from the delayed start to the end of the settle.
    bool movStatus() const { return movStatus_; }
    Phase phase() const { return phase_; }
    int direction() const { return direction_; }
    // The speed the tweens drive, degrees per frame (signed).
    double drivenSpeed() const { return drivenSpeed_; }

    // Starts the drum `delay` seconds from now, speeding up to full speed in `startTime`
    // seconds; ignored while the drum is in motion.
    void startRotation(int direction, double startTime, double delay);
    // The storm's direction: a changed direction is taken, and the speed turns over within 3 s.
    void stormStart(int direction);
    // Brakes onto the rest angle once the drum comes within its braking distance.
    void beforeStop();

    // Marks the drum static and turns it by that many degrees at once.
    void customDrag(double degrees);
    // Steps back to the rest angle when less than 40 degrees away from it.
    void wheelToStartPosition();

    // The finger on the drum (stage x positions): the view's touch injector calls these at
    // "on_down", at each "on_move" from there and at "on_up".
    void touchDown();
    void touchMove(double stageX, double previousStageX);
    void touchUp();
    bool dragging() const { return dragging_; }
    const std::shared_ptr<TouchInjector>& touchInjector() const { return touchInjector_; }

    void dispose() override;

    // The signed shortest turn from `from` to `to`, in -180..180.
    static double shortest(double from, double to);

private:
    void onEnterFrame();
    void beginTurning(double startTime);
    void startBrake(double remaining);
    void beginSettle();
    void endMove();
    void stepTowards(double target, int direction);
    void speedTween(double endSpeed, double seconds);
    void setResultFacesBeforeBrake(double travel);
    void checkResultFaces();
    void followDrag();
    void stopFollowingDrag();

    int lineNumber_;
    std::shared_ptr<BarrelVadarLineView> view_;
    Phase phase_ = Phase::Rest;
    bool movStatus_ = false;
    int direction_ = 1;
    double drivenSpeed_ = 0;
    platform::core::TimeoutHandle startTimer_;

    // Brake and settle.
    double brakeDistance_ = 0;
    double brakeStart_ = 0;
    double brakeSpeed_ = 0;
    double brakeAcceleration_ = 0;
    int brakeFrame_ = 0;
    double settleStart_ = 0;
    double settleOffset_ = 0;
    int settleFrame_ = 0;

    // Stepping back (after a drag, or to the rest angle).
    bool stepping_ = false;
    double stepLeft_ = 0;
    int stepDirection_ = 0;

    // Drag.
    bool dragging_ = false;
    bool quickRelease_ = false;
    double dragStart_ = 0;
    int lastMoveDirection_ = 0;
    platform::core::TimeoutHandle dragTimer_;
    std::shared_ptr<TouchInjector> touchInjector_;
    platform::core::ListenerId moveListener_ = 0, upListener_ = 0;
};

}  // namespace zelvo
