/*
 * Adds to the silver of the current player in the player storage, then tells the profile panel;
 * the two public adders differ just in the panel method they call.
 */
#include "utils/globals/SilverController.h"

#include "gameViews/GameMain.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "platform/json/Json.h"
#include "platform/json/Numbers.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

namespace {
std::shared_ptr<IPlayerResources> currentResources() {
    const auto& current = GameStorage::getInstance().playerStorage()->current();
    return current ? current->resources() : nullptr;
}

// The cast makes the sum a double, so it can't overflow before the clamp: 2147483600 plus 100 is
// 2147483700 and is stored as 2147483647. Without a current player nothing is added.
void addSilver(std::int32_t amount) {
    // Balances are 32-bit on the server too: the sum is clamped like every integer the server sends.
    if (auto resources = currentResources())
        resources->silver(platform::json::clampInt32(static_cast<double>(resources->silver()) + amount));
}
}  // namespace

std::int32_t SilverController::silver() {
    auto resources = currentResources();
    return resources ? resources->silver() : 0;
}

void SilverController::userAddSilver(std::int32_t amount) {
    addSilver(amount);
    // Comes after the write so that the panel finds the new balance; the main view and its profile
    // panel must exist by now.
    GameMain::main()->userProfile()->updateSilver();
}

void SilverController::changeSilver(std::int32_t amount) {
    addSilver(amount);
    GameMain::main()->userProfile()->changeSilver();
}

}  // namespace zelvo
