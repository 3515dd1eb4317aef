#pragma once

#include <cstdint>
#include <string>

#include "storage/vo/IVo.h"

namespace zelvo {

// A player's settings: the sound and music switches (saved on the server), the bet, and the
// values of the silver requests to friends.
class IPlayerSettings : public virtual IVo {
public:
    ~IPlayerSettings() override = default;
    virtual bool is_sound() const = 0;
    virtual void is_sound(bool value) = 0;
    virtual bool is_music() const = 0;
    virtual void is_music(bool value) = 0;
    virtual std::int32_t show_silver_popup() const = 0;
    virtual void show_silver_popup(std::int32_t value) = 0;
    virtual std::int32_t rate() const = 0;
    virtual std::int32_t free_silver_amount() const = 0;
    virtual const std::string& facebook_free_silver_object_id() const = 0;
    virtual const std::string& facebook_silver_object_id() const = 0;
};

}  // namespace zelvo
