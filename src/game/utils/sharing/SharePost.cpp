/*
 * Sends a share down one of two paths, the social network's feed or the device's share sheet,
 * chosen by the player's guest flag, and builds object addresses that differ from call to call.
 */
#include "utils/sharing/SharePost.h"

#include <random>

#include "Zelvo.h"
#include "storage/GameStorage.h"
#include "storage/player/PlayerStorage.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/GameEnums.h"
#include "utils/globals/MainServerVars.h"
#include "utils/sharing/SharingObject.h"

namespace zelvo {

void SharePost::share(const std::string& objectUrl, const std::string& objectParam, const std::string& verb,
                      const std::shared_ptr<SharingObject>& guestPost) {
    auto* app = Zelvo::zelvo();
    if (!app || !app->shareSheet().isSupported()) return;
    // Tested against both 0 and 1: with another value nothing is shared. For 0, namespace
    // "zelvo-dev" and verb "win" give the action "me/zelvo-dev:win".
    const int guest = GameStorage::getInstance().playerStorage()->isGuest();
    if (guest == 0) {
        if (auto* facebook = app->facebook())
            facebook->ShareOnFeed(objectUrl, objectParam, "me/" + MainServerVars::APP_NAMESPACE() + ":" + verb);
    } else if (guest == 1 && guestPost) {
        app->shareSheet().share(guestPost->title(), guestPost->description() + " " + guestPost->url(),
                                guestPost->imageBitmap());
    }
}

std::string SharePost::objectUrl(const std::string& path) {
    static std::mt19937 engine{std::random_device{}()};
    // The engine is seeded once, on the first call. Six decimals are written, so a draw of 0.25
    // ends the address in "?cc=0.250000".
    const double cacheBuster = std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    return GameEnums::FACEBOOK_OBJECTS_PATH() + path + "?cc=" + std::to_string(cacheBuster);
}

}  // namespace zelvo
