#pragma once

#include <memory>

#include "gameViews/StageFriendList/FriendsPopUps/ReceivedSilverPopup.h"

namespace zelvo {

// The friend popup "sAskedYouForSilverController": another player asks the player for 50 silver
// coins. SEND 50 SILVER COINS opens the send confirmation for him in this popup's place and closes
// this one; nothing is sent from here.
class AskedYouForSilverController : public ReceivedSilverPopup {
public:
    static constexpr const char* NAME = "sAskedYouForSilverController";
    static constexpr const char* LINE = "asked you for";

    // The asker, set by `userInfo`.
    const std::shared_ptr<IPlayer>& friend_() const { return userInfo(); }

protected:
    std::string lineLabel() const override { return LINE; }
    std::string buttonLabel() const override;
    void buttonClick() override;
};

}  // namespace zelvo
