#pragma once

#include "core/server/RequestPreset.h"

namespace zelvo {

// The calls of the preset route, by name. The three paths that end in an id hold their fixed
// part; the sender sets the whole path with `setUrl`. (Defined at start-up: not for use by
// other static initialisers.)
class PresetEnums {
public:
    PresetEnums() = delete;

    static const RequestPreset SPIN_SLOT;
    static const RequestPreset VIRAL_BONUSES;
    static const RequestPreset TUTORIAL_UPDATE;
    static const RequestPreset USER_LOGIN;
    static const RequestPreset GET_ENV;
    static const RequestPreset GET_FRIENDS;
    static const RequestPreset GET_STRANGERS;
    static const RequestPreset SALES_GET;
    static const RequestPreset SALES_ACTIVATE;
    static const RequestPreset FEEDBACK_SEND;
    static const RequestPreset TOURNAMENTS;
    static const RequestPreset TOURNAMENTS_JOIN;
    static const RequestPreset TOURNAMENTS_ARCHIVE;
    static const RequestPreset TOURNAMENT_CLOSE_NOTIFICATION;
    static const RequestPreset TOURNAMENT_STATUS;
    static const RequestPreset GET_TOURNAMENT_STATUS;
    static const RequestPreset APPLE_PAYMENT_VERIFY;
    static const RequestPreset ANDROID_PAYMENT_VERIFY;
    static const RequestPreset FB_PAYMENT_CHECK_STATUS;
    static const RequestPreset GET_PLAYER_INITIAL_DATA;
    static const RequestPreset PAYMENT_CHECK_STATUS;
};

}  // namespace zelvo
