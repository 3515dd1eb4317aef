#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gameViews/StageFriendList/FriendsPopUps/FriendsPopupView.h"
#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"
#include "platform/json/Json.h"
#include "utils/GameController.h"

namespace zelvo {

class FriendsPopupModel;
class IChain;
class IPlayer;

// The layer of the friends panel's own popups: small windows opened next to the row or block that
// asked for them. Any number may be open, several of one kind among them; nothing dims the screen,
// nothing centres them, and the Escape key closes none. The last popup of `popubs` is on top, and
// the layer shows them in that order; a popup lying wholly within one above it is not drawn until
// that one closes or moves. The game screen makes the one layer, right after the friends panel,
// and calls `reposition` on every resize.
class FriendsPopupController : public GameController {
public:
    // At most this many chain invitations are open at once.
    static constexpr int MAX_WANT_TO_CHAIN = 5;

    FriendsPopupController();
    ~FriendsPopupController() override;

    const std::shared_ptr<FriendsPopupView>& view() const { return view_; }
    const std::shared_ptr<FriendsPopupModel>& model() const { return model_; }

    virtual void initClass();

    // Opens a popup of the class registered under `id` at (x, y) of the layer, built with the
    // values, and returns it for the caller to complete; none for an id outside the registry.
    virtual std::shared_ptr<ProtoSimplePopupController> createPopub(const std::string& id, double x, double y,
                                                                    const platform::json::Json& values = nullptr);
    // The same, with a chain as the popup's values.
    std::shared_ptr<ProtoSimplePopupController> createPopub(const std::string& id, double x, double y,
                                                            const std::shared_ptr<IChain>& chain);
    // The same, with a player as the popup's values.
    virtual std::shared_ptr<ProtoSimplePopupController> createPopub(const std::string& id, double x, double y,
                                                                    const std::shared_ptr<IPlayer>& player);
    // Opens an incoming chain invitation from that player, unless a chain exists or five are open.
    virtual void createWantToChainPopub(double x, double y, const std::shared_ptr<IPlayer>& player);
    // Closes and disposes the popup (also one that is not open).
    virtual void dellPopub(const std::shared_ptr<ProtoSimplePopupController>& popup);
    // Brings an open popup to the front.
    void activate(const std::shared_ptr<ProtoSimplePopupController>& popup);
    virtual void reposition();
    // The scrolling texts hidden while a friend popup is open, shown when none is.
    void checkScrollTextHack();
    // Closes the open invitations from the player `id` (-1: from everyone), except `keep`.
    virtual void closeWantToChainWindow(std::int32_t id, const std::shared_ptr<ProtoSimplePopupController>& keep = nullptr);

    const std::vector<std::shared_ptr<ProtoSimplePopupController>>& popubs() const { return popubs_; }
    int counterWantToChain() const { return counterWantToChain_; }

    // Closes every open popup and takes the layer off the screen.
    void dispose() override;

private:
    std::shared_ptr<ProtoSimplePopupController> open(const std::string& id, double x, double y, std::any values);
    void show(const std::shared_ptr<ProtoSimplePopupController>& popup, double x, double y);
    void drawUncovered();

    std::shared_ptr<FriendsPopupView> view_;
    std::shared_ptr<FriendsPopupModel> model_;
    std::vector<std::shared_ptr<ProtoSimplePopupController>> popubs_;
    int counterWantToChain_ = 0;
    bool recheckPosted_ = false;
};

}  // namespace zelvo
