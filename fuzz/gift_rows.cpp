// The received-gifts window on hostile gift lists: the login record's "gifts" is the input (a JSON
// value of any shape), the window is opened for them, every row is collected and the accept
// commands are answered with failures, then the window is closed, on the state right after a
// guest login.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/gift/GiftReceivedWindowController.h"
#include "gameViews/PopupWindows/gift/GiftReceivedWindowView.h"
#include "gameViews/PopupWindows/gift/components/CollectGiftItemRender.h"
#include "gameViews/PopupWindows/gift/components/GiftsList.h"
#include "storage/GameStorage.h"
#include "storage/gifts/IGiftList.h"
#include "storage/player/PlayerStorage.h"
#include "support/GameWorld.h"
#include "ui/components/buttons/BigGoldButton.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto gifts = platform::json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!gifts) return 0;
    auto& world = fuzz::GameWorld::get();
    world.guestLogin();
    auto user = world.login["data"]["user"];
    user["gifts"] = *gifts;
    std::make_shared<ResponseUsers>()->parseResponse(user);
    world.settle();
    const auto player = GameStorage::getInstance().playerStorage()->current();
    if (!player) __builtin_trap();
    const auto popups = world.screen->popupWindows();
    if (popups) {
        auto window = std::dynamic_pointer_cast<GiftReceivedWindowController>(
            popups->createPopub(PopupWindowsController::GIFT_RECEIVED));
        if (!window) __builtin_trap();
        if (auto view = window->giftsView(); view && view->list()) {
            std::vector<std::shared_ptr<CollectGiftItemRender>> rows;
            for (const auto& gift : player->gifts()->list())
                if (auto row = view->list()->rowOf(gift->transaction_id())) rows.push_back(row);
            // A row collected twice (two gifts of one id) collects once.
            for (const auto& row : rows) row->collect();
            if (view->sendButton()) view->sendButton()->dispatchEventWith(BaseButton::TRIGGERED);
        }
        world.serve();
        while (popups->popupOpen()) popups->windows().back()->close();
    }
    // Each input starts from an empty gift list.
    std::vector<std::int32_t> held;
    for (const auto& gift : player->gifts()->list()) held.push_back(gift->transaction_id());
    for (const auto id : held) player->gifts()->remove(id);
    return 0;
}
