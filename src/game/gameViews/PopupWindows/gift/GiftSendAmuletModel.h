#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "platform/json/Json.h"

namespace zelvo {

class IPlayer;
class IScrollItemRender;
class StorePackage;

// The send-talisman window's model, opened with {"amulet_id": the amulet's id}: finds the
// amulet's package in the store catalogue (the catalogue's own object, whose copy count the
// store changes in place) and sends one copy to the selected friend.
//
// Both roads call their result callback exactly once: false at once when the package is gone
// from the catalogue or has no copies left, false when the social network's game request is
// cancelled or fails (nothing then goes to the game server), and otherwise once the game server
// has answered "SEND_GIFT_AMULET": true when it accepted the gift, false when the command failed
// or the answer is an error answer. Only an accepted gift takes off the worn amulet, by the rule
// of its road. The sends go on when the window closes meanwhile.
class GiftSendAmuletModel : public BaseWindowModel {
public:
    using Result = std::function<void(bool sent)>;

    // What the view is built from: the opening id and the package found for it.
    struct ViewData {
        std::optional<std::int32_t> amulet_id;
        std::shared_ptr<StorePackage> amulet;
    };

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    std::any getViewDataObject() const override;

    // The first package of the amulet catalogue whose first item has that id, or none.
    static std::shared_ptr<StorePackage> getAmuletById(std::int32_t id);
    // The package of the window's amulet, or none.
    std::shared_ptr<StorePackage> getCurrentAmulet() const;
    // Whether the package of that amulet holds a copy.
    static bool checkAvailableAmulet(std::int32_t id);

    // To an in-game friend (a row with `user_id`): a game request first when the friend is in
    // the player storage and offline; the command carries `amulet_id` and, for a `user_id`
    // above 0, `to_user_id`. The worn amulet comes off when it is this one and it was the last
    // copy.
    void sendGiftAmulet(const std::shared_ptr<IScrollItemRender>& row, Result result);
    // To an invitable friend (a row with `facebook_id`): the game request with the data
    // "token=<facebook_id>&amulet_id=<id>", then the command with `amulet_id` only. The worn
    // amulet comes off when it is this one, whatever the copies.
    void sendGiftAmuletNotInGame(const std::shared_ptr<IScrollItemRender>& row, Result result);

    // The receiver of the latest send (none when the friend is not in the storage).
    const std::shared_ptr<IPlayer>& lastRecipient() const { return lastRecipient_; }

private:
    // Whether a game request's answer lets the send go on: a result without "error_code".
    static bool noticeSucceeded(const platform::json::Json& result, const platform::json::Json& error);
    // Sends the command; once the server accepts it, runs `accepted` and reports true.
    static void sendToServer(std::int32_t amuletId, std::int32_t toUserId, std::function<void()> accepted,
                             Result result);

    std::optional<std::int32_t> amuletId_;
    std::shared_ptr<IPlayer> lastRecipient_;
};

}  // namespace zelvo
