/*
 * Holds an amulet's pictures, animations and life time, and announces the end of that life with an
 * event. The life is time_added_ plus timer_seconds_, which the expiry queries read, while timer_
 * only triggers the event. The two are set together by addTime, whereas the plain setters change a
 * single value. SpecialAmuletListVO listens for the event to drop amulets whose time is over.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "storage/amulet/IAmulet.h"
#include "storage/vo/BaseVO.h"

namespace zelvo {

class SharingObject;

// The one amulet value object: the worn amulet, the good-points amulet, the special amulets and
// the amulets of gifts, leaderboards, bonuses and the store. Its expiry timer belongs to it:
// freeing the amulet cancels the timer and announces nothing.
class AmuletVO : public BaseVO, public virtual IAmulet {
public:
    // Sent by expire with the amulet as its data; the timer is its sole source here, so an
    // isExpired query never sends it.
    static constexpr const char* EVENT_EXPIRED = "expired";
    static constexpr std::int32_t TYPE_REGULAR = 1;
    static constexpr std::int32_t TYPE_SPECIAL = 2;
    static constexpr std::int32_t TYPE_GOOD_ZELVO = 3;

    struct Size {
        int width;
        int height;
    };
    static constexpr Size SMALL_SIZE{28, 28};
    static constexpr Size MIDDLE_SIZE{38, 38};
    static constexpr Size BIG_SIZE{78, 78};

    AmuletVO();
    ~AmuletVO() override;

    // Reads an amulet record; a record with "timer_seconds" above 0 starts the expiry timer.
    void parseServerResponse(const Json& record) override;

    // Default arguments follow the static type of the call, so the -1 here and below must match
    // IAmulet's.
    bool isExpired(double moment = -1) const override;
    std::int64_t getExpireTime(double moment = -1) const override;
    std::int32_t type() const override { return type_; }
    void type(std::int32_t value) override { type_ = value; }
    double timer_seconds() const override { return timer_seconds_; }
    // Changes the length the expiry queries use but leaves a pending timer as it is; addTime
    // renews both.
    void timer_seconds(double value) override { timer_seconds_ = value; }
    // Also starts a timer for 0 seconds, unlike a record, which needs a value above 0.
    void addTime(double seconds = 0) override;
    const std::string& description() const override { return description_; }
    void description(std::string value) override { description_ = std::move(value); }
    const std::string& big_image() const override { return big_image_; }
    void big_image(std::string value) override { big_image_ = std::move(value); }
    const std::string& middle_image() const override { return middle_image_; }
    void middle_image(std::string value) override { middle_image_ = std::move(value); }
    const std::string& small_image() const override { return small_image_; }
    void small_image(std::string value) override { small_image_ = std::move(value); }
    const std::string& big_animation() const override { return big_animation_; }
    // The animation setters are not inline because they also update isAnimated_.
    void big_animation(std::string value) override;
    const std::string& middle_animation() const override { return middle_animation_; }
    void middle_animation(std::string value) override;
    const std::string& small_animation() const override { return small_animation_; }
    void small_animation(std::string value) override;
    bool isAnimated() const override { return isAnimated_; }
    // Can clear the flag, but the next animation setter or parsed record sets it again while an
    // animation name is present.
    void isAnimated(bool value) override { isAnimated_ = value; }

    // The start of the life time, seconds since 1970 with fraction.
    double time_added() const { return time_added_; }
    const std::shared_ptr<SharingObject>& sharing_object() const { return sharing_object_; }
    const std::string& SHARING_OBJECT_ID() const { return sharingObjectId_; }
    bool timerRunning() const { return timer_.pending(); }

private:
    static double now();
    void startTimer(double seconds);
    // Leaves the start and length alone, so the expiry queries answer as before.
    void stopTimer() { timer_.cancel(); }
    void expire();
    void updateAnimated();

    double timer_seconds_ = 0;
    // Set at construction and by addTime; parsing a record doesn't move it.
    double time_added_;
    std::string big_image_;
    std::string middle_image_;
    std::string small_image_;
    std::string description_;
    std::string big_animation_;
    std::string middle_animation_;
    std::string small_animation_;
    std::int32_t type_ = TYPE_REGULAR;
    // Its callback holds a bare `this`, so it must not outlive the amulet; being a member ties the
    // two together.
    platform::core::TimeoutHandle timer_;
    std::shared_ptr<SharingObject> sharing_object_;
    bool isAnimated_ = false;
    // Stays empty until a record brings a share object.
    std::string sharingObjectId_;
};

}  // namespace zelvo
