#pragma once

#include <cstdint>

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"

namespace zelvo {

// The friend popup "sSentSilverYou" of a silver gift, in its least form until the popups land:
// it keeps the giver and the gift's transaction, which accepting the gift needs.
class SentSilverYouController : public ProtoSimplePopupController {
public:
    static constexpr const char* NAME = "sSentSilverYou";

    std::int32_t transaction_id() const { return transaction_id_; }
    virtual void transaction_id(std::int32_t value) { transaction_id_ = value; }

private:
    std::int32_t transaction_id_ = 0;
};

}  // namespace zelvo
