/*
 * Takes its snapshot through the static getters in the member initialisers, and writes it back
 * through the matching setters. The object must therefore be made before the first launch
 * parameters are applied, and `restore` must run after the last.
 */
#pragma once
// The settings that launch parameters write, saved when made and put back with `restore`, so
// that a test which applies launch parameters leaves the next one the settings it found.

#include <cstdint>
#include <string>

#include "utils/Facebook/FacebookConnect.h"
#include "utils/GameEnums.h"
#include "utils/ReadFlashVars.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/SoketConnect.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace testsupport {

struct SavedLaunchSettings {
    std::string serverPath = zelvo::HTTPConnect::serverPath();
    std::string appId = zelvo::FacebookConnect::APP_ID();
    std::string host = zelvo::SoketConnect::host();
    std::int32_t port = zelvo::SoketConnect::port();
    std::string objects = zelvo::GameEnums::FACEBOOK_OBJECTS_PATH();
    std::string resources = zelvo::GameEnums::RESOURCE_PATH();
    std::int32_t amulet = zelvo::GameEnums::GOOD_ZELVO_AMULET_ID();
    std::string appUrl = zelvo::MainServerVars::APP_URL();
    // Saved on its own and not worked out from `appUrl`: an address without a fourth piece keeps
    // the earlier namespace, so the two need not match.
    std::string ns = zelvo::MainServerVars::APP_NAMESPACE();
    std::int32_t build = zelvo::MainServerVars::FlashVersion();
    std::string authKey = zelvo::MainServerVars::user().authKey();
    std::int32_t userId = zelvo::MainServerVars::user().user_id();
    // A new reader applies this path on construction, so a changed one would reach the readers of
    // later tests.
    std::string builtIn = zelvo::ReadFlashVars::builtInServerPath();

    // The snapshot itself is not changed here. A newly covered setting needs both a field above
    // and a line in this method.
    void restore() const {
        using namespace zelvo;
        HTTPConnect::serverPath(serverPath);
        FacebookConnect::APP_ID(appId);
        SoketConnect::host(host);
        SoketConnect::port(port);
        GameEnums::FACEBOOK_OBJECTS_PATH(objects);
        GameEnums::RESOURCE_PATH(resources);
        GameEnums::GOOD_ZELVO_AMULET_ID(amulet);
        MainServerVars::APP_URL(appUrl);
        MainServerVars::APP_NAMESPACE(ns);
        MainServerVars::FlashVersion(build);
        MainServerVars::user().auth_key(authKey);
        MainServerVars::user().user_id(userId);
        ReadFlashVars::builtInServerPath(builtIn);
    }
};

}  // namespace testsupport
