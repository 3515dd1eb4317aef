#pragma once

#include "storage/player/IPlayerSettings.h"
#include "storage/vo/Vo.h"

namespace zelvo {

class PlayerSettingsVO : public Vo, public virtual IPlayerSettings {
public:
    static constexpr const char* SETTINGS_CHANGE_SOUND = "settings_change_sound";
    static constexpr const char* SETTINGS_CHANGE_MUSIC = "settings_change_music";

    PlayerSettingsVO() = default;

    // Reads the switches from the user record and the rest from its "setting" object.
    void parseServerResponse(const Json& record) override;

    // On a different value: store it, then announce the change with the new value (a bool).
    bool is_sound() const override { return is_sound_; }
    void is_sound(bool value) override;
    bool is_music() const override { return is_music_; }
    void is_music(bool value) override;
    std::int32_t show_silver_popup() const override { return show_silver_popup_; }
    void show_silver_popup(std::int32_t value) override { show_silver_popup_ = value; }
    std::int32_t rate() const override { return rate_; }
    std::int32_t free_silver_amount() const override { return free_silver_amount_; }
    const std::string& facebook_free_silver_object_id() const override { return facebook_free_silver_object_id_; }
    const std::string& facebook_silver_object_id() const override { return facebook_silver_object_id_; }

private:
    bool is_sound_ = false;
    bool is_music_ = false;
    std::int32_t show_silver_popup_ = 0;
    std::int32_t rate_ = 0;
    std::int32_t free_silver_amount_ = 0;
    std::string facebook_free_silver_object_id_;
    std::string facebook_silver_object_id_;
};

}  // namespace zelvo
