#pragma once

#include <cstdint>
#include <string>

#include "storage/vo/IBaseVo.h"

namespace zelvo {

// An amulet (talisman): pictures, description, type and a life time that ends in "expired".
class IAmulet : public virtual IBaseVo {
public:
    ~IAmulet() override = default;

    // True when the whole seconds left at `moment` (whole seconds since 1970; -1 means now) are
    // 0 or fewer.
    virtual bool isExpired(double moment = -1) const = 0;
    // The whole seconds left at `moment` (seconds since 1970; -1 means now), or -1 when none are.
    virtual std::int64_t getExpireTime(double moment = -1) const = 0;
    virtual std::int32_t type() const = 0;
    virtual void type(std::int32_t value) = 0;
    virtual double timer_seconds() const = 0;
    virtual void timer_seconds(double value) = 0;
    // Starts a new life time of that many seconds from now, replacing a running one.
    virtual void addTime(double seconds = 0) = 0;
    virtual const std::string& description() const = 0;
    virtual void description(std::string value) = 0;
    virtual const std::string& big_image() const = 0;
    virtual void big_image(std::string value) = 0;
    virtual const std::string& middle_image() const = 0;
    virtual void middle_image(std::string value) = 0;
    virtual const std::string& small_image() const = 0;
    virtual void small_image(std::string value) = 0;
    virtual const std::string& big_animation() const = 0;
    virtual void big_animation(std::string value) = 0;
    virtual const std::string& middle_animation() const = 0;
    virtual void middle_animation(std::string value) = 0;
    virtual const std::string& small_animation() const = 0;
    virtual void small_animation(std::string value) = 0;
    virtual bool isAnimated() const = 0;
    virtual void isAnimated(bool value) = 0;
};

}  // namespace zelvo
