#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"
#include "gameViews/ViewController.h"
#include "platform/json/Json.h"

namespace zelvo {

class IPlayer;

// The layer of the friends panel's own popups, in its least form until it lands: an empty view.
class FriendsPopupController : public ViewController {
public:
    virtual void initClass() {}

    // Places every open friend popup again.
    virtual void reposition() {}

    // Closes every open chain invitation of that player. Until the co-play popups land there is
    // none to close.
    virtual void closeWantToChainWindow(std::int32_t /*id*/) {}

    // Opens the friend popup registered under `id` at (x, y) of the layer, with the opener's
    // values, and returns it; none while no popup is registered.
    virtual std::shared_ptr<ProtoSimplePopupController> createPopub(const std::string& /*id*/, double /*x*/,
                                                                    double /*y*/,
                                                                    const platform::json::Json& /*values*/ = nullptr) {
        return nullptr;
    }

    // --- The incoming chain invitation, in its least form until the co-play popups land: the
    // friends panel asks for it at its own place; nothing opens yet.
    virtual void createWantToChainPopub(double /*x*/, double /*y*/, const std::shared_ptr<IPlayer>& /*player*/) {}
};

}  // namespace zelvo
