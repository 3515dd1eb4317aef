#pragma once

#include <memory>

#include "storage/player/IPlayer.h"

namespace zelvo {

// The base of the friend popups, in its least form until the popups land: it keeps the player
// its opener hands it.
class ProtoSimplePopupController {
public:
    // The values key of an opening without the popup's own opening sound.
    static constexpr const char* SETTINGS_DISABLE_SOUND = "SETTINGS_DISABLE_SOUND";

    virtual ~ProtoSimplePopupController() = default;

    const std::shared_ptr<IPlayer>& userInfo() const { return userInfo_; }
    virtual void userInfo(std::shared_ptr<IPlayer> player) { userInfo_ = std::move(player); }

private:
    std::shared_ptr<IPlayer> userInfo_;
};

}  // namespace zelvo
