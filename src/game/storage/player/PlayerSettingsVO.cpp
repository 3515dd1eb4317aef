/*
 * Reads a player's settings from the user record and announces switch changes made afterwards.
 * Parsing writes the fields directly, so no switch event goes out, and a key that is absent leaves
 * the earlier value in place.
 */
#include "storage/player/PlayerSettingsVO.h"

namespace zelvo {

namespace pj = platform::json;

void PlayerSettingsVO::parseServerResponse(const Json& record) {
    // A record that is no object ends here, before Vo's step at the bottom.
    if (!record.is_object()) return;
    if (const Json* v = pj::find(record, "is_sound")) is_sound_ = pj::toBool(*v);
    if (const Json* v = pj::find(record, "is_music")) is_music_ = pj::toBool(*v);
    if (pj::isSet(record, "setting")) {
        // The isSet check above guarantees that find gives a pointer that can be dereferenced.
        const Json& setting = *pj::find(record, "setting");
        if (const Json* v = pj::find(setting, "rate")) rate_ = pj::toInt(*v);
        if (const Json* v = pj::find(setting, "facebook_free_silver_object_id"))
            facebook_free_silver_object_id_ = pj::toText(*v);
        if (pj::isSet(setting, "show_silver_popup")) show_silver_popup_ = pj::readInt(setting, "show_silver_popup");
        if (const Json* v = pj::find(setting, "facebook_silver_object_id")) facebook_silver_object_id_ = pj::toText(*v);
        if (const Json* v = pj::find(setting, "free_silver_amount")) free_silver_amount_ = pj::toInt(*v);
    }
    Vo::parseServerResponse(record);
}

void PlayerSettingsVO::is_sound(bool value) {
    if (value == is_sound_) return;
    // The field is written first, so a listener that asks is_sound() gets the value the event
    // carries.
    is_sound_ = value;
    dispatchEventWith(SETTINGS_CHANGE_SOUND, false, value);
}

void PlayerSettingsVO::is_music(bool value) {
    if (value == is_music_) return;
    is_music_ = value;
    dispatchEventWith(SETTINGS_CHANGE_MUSIC, false, value);
}

}  // namespace zelvo
