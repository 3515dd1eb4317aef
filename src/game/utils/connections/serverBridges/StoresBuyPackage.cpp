/*
 * Carries a silver purchase from its request through the two steps of its answer. `send` puts a
 * shared Purchase into the request's context, `userHeader` writes the HTTP status into it and
 * settles the silver, and `parseResponse` reads that status back before it records an amulet. The
 * status step and `parse`, which sets `errorAnswer_`, must therefore both run before the body
 * step.
 */
#include "utils/connections/serverBridges/StoresBuyPackage.h"

#include <cmath>

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateBuy.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "platform/json/Numbers.h"
#include "storage/GameStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/amulet/ISpecialAmuletList.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/vo/Vo.h"
#include "utils/DebugTrace.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/ServerResponses.h"
#include "utils/globals/SilverController.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

namespace {

constexpr int STATUS_OK = 200;
constexpr int STATUS_NOT_ENOUGH_SILVER = 403;

std::shared_ptr<IPlayerResources> resources() {
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    return player ? player->resources() : nullptr;
}

}  // namespace

void StoresBuyPackage::send(const std::shared_ptr<StorePackage>& package) {
    if (!package) return;
    // A fresh object for each request keeps the status of one purchase from being read as that of
    // another.
    auto purchase = std::make_shared<Purchase>();
    purchase->package = package;
    ServerRequest().newRequest(ServerRequest::BUY_PACKAGE, Json{{"id", package->id()}}, {}, {}, std::any(purchase));
}

std::shared_ptr<StoresBuyPackage::Purchase> StoresBuyPackage::purchase() const {
    // The pointer form of `any_cast` gives null instead of throwing when the context is empty or
    // holds another type.
    if (const auto* bound = std::any_cast<std::shared_ptr<Purchase>>(&context())) return *bound;
    return nullptr;
}

// May give null: when the request carries no package and the store is closed or has none chosen.
// Callers check for it.
std::shared_ptr<StorePackage> StoresBuyPackage::package() const {
    if (const auto bound = purchase(); bound && bound->package) return bound->package;
    auto* store = AmuletStoreController::amuletStore();
    return store ? store->buyAmulet() : nullptr;
}

void StoresBuyPackage::userHeader(int status) {
    // Stored before any early return, so that the body step knows the status even when no package
    // or player is found here.
    if (const auto bound = purchase()) bound->status = status;
    const auto bought = package();
    if (status == STATUS_OK) {
        const auto held = resources();
        if (!bought || !held) return;
        const double cost = AmuletStateBuy::cost(*bought);
        if (!std::isfinite(cost)) return;
        // The subtraction runs in double and is clamped back to 32 bits, so it cannot overflow:
        // silver 500 and cost 120 leave 380.
        held->silver(platform::json::clampInt32(static_cast<double>(held->silver()) - cost));
        DebugTrace::write("silver purchase: package " + std::to_string(bought->id()) + " for " +
                          std::to_string(platform::json::clampInt32(cost)) + ", silver " + std::to_string(held->silver()));
        const auto screen = GameMain::main();
        // The amount is 0 because the balance was already changed above; another figure here would
        // count the purchase twice.
        if (const auto silver = screen ? screen->silverController() : nullptr) silver->userAddSilver(0);
        return;
    }
    if (status == STATUS_NOT_ENOUGH_SILVER) {
        if (!bought || !AmuletStoreController::amuletStore()) return;
        const auto screen = GameMain::main();
        if (const auto popups = screen ? screen->popupWindows() : nullptr)
            popups->createPopub(PopupWindowsController::NOT_ENOUGTH_SILVER, bought);
    }
}

void StoresBuyPackage::parse(const ResponseEnvelope& envelope) { errorAnswer_ = ServerResponses::isErrorAnswer(envelope); }

void StoresBuyPackage::parseResponse(const Json& data) {
    // Only the answer of a purchase the server accepted records an amulet.
    if (const auto bound = purchase(); bound && bound->status != STATUS_OK) return;
    if (errorAnswer_ || !data.is_object() || !data.contains("id")) return;
    const auto amulet = makeParsed<AmuletVO>(data);
    DebugTrace::write("silver purchase: amulet " + std::to_string(amulet->id()) + " recorded");
    if (const auto held = resources()) {
        if (amulet->type() == AmuletVO::TYPE_SPECIAL) {
            if (const auto special = held->special_amulets()) special->add(data);
        } else {
            held->changeAmulet(amulet);
        }
    }
    // The package comes from this purchase when one is bound, which need not be the one now chosen
    // in the store.
    if (auto* store = AmuletStoreController::amuletStore()) store->responseBuy(package());
    const auto screen = GameMain::main();
    if (const auto profile = screen ? screen->userProfile() : nullptr) profile->createAmuletTimer();
}

}  // namespace zelvo
