/*
 * Turns a click on OK into at most one credit per transaction, using a set of accepted ids that
 * all popups of this class share.
 */
#include "gameViews/StageFriendList/FriendsPopUps/SentSilverYouController.h"

#include <set>

#include "gameViews/GameMain.h"
#include "gameViews/StageFriendList/FriendsPopUps/PlayChainPopupController.h"
#include "utils/connections/ServerRequest.h"
#include "utils/globals/SilverController.h"

namespace zelvo {

namespace {
// Created on first use and kept until the program ends, so it outlives the single popups.
std::set<std::int32_t>& acceptedTransactions() {
    static std::set<std::int32_t> accepted;
    return accepted;
}
}  // namespace

bool SentSilverYouController::accepted(std::int32_t transaction_id) {
    return acceptedTransactions().count(transaction_id) > 0;
}

void SentSilverYouController::buttonClick() {
    const std::int32_t id = transaction_id_;
    // The id is recorded in the same step that tests it: for id 7 the first insert returns true
    // and credits, and a second popup with 7 gets false. The range test comes first, so 0 never
    // enters the set.
    if (id > 0 && acceptedTransactions().insert(id).second) {
        ServerRequest().newRequest(ServerRequest::TRANSACTION_GIFT_ACCEPT, platform::json::Json{{"transaction_id", id}});
        // The gift is always 50, whatever the live event said.
        const auto main = GameMain::main();
        if (main && main->silverController()) main->silverController()->changeSilver(PlayChainPopupController::SEND_SILVER);
    }
    closeClick();
}

}  // namespace zelvo
