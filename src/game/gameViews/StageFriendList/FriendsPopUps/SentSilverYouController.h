#pragma once

#include <cstdint>

#include "gameViews/StageFriendList/FriendsPopUps/ReceivedSilverPopup.h"

namespace zelvo {

// The friend popup "sSentSilverYou": another player sent the player 50 silver coins. OK accepts
// the gift ("TRANSACTION_GIFT_ACCEPT" with its transaction), adds 50 to the player's silver at once
// and has the profile panel count up to it, then closes; the corner button closes it unaccepted.
//
// Each transaction is accepted once per run: a gift whose transaction is 0 or below, or was
// accepted already (the server may send the same "take_silver" again), only closes on OK, as the
// server credits a transaction once.
class SentSilverYouController : public ReceivedSilverPopup {
public:
    static constexpr const char* NAME = "sSentSilverYou";
    static constexpr const char* LINE = "sent you ";
    static constexpr const char* OK_LABEL = "OK";

    std::int32_t transaction_id() const { return transaction_id_; }
    virtual void transaction_id(std::int32_t value) { transaction_id_ = value; }

    // Whether OK has accepted the transaction in this run.
    static bool accepted(std::int32_t transaction_id);

protected:
    std::string lineLabel() const override { return LINE; }
    std::string buttonLabel() const override { return OK_LABEL; }
    void buttonClick() override;

private:
    std::int32_t transaction_id_ = 0;
};

}  // namespace zelvo
