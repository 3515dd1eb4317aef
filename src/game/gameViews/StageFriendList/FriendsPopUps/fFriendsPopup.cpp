/*
 * Looks a popup id up in a fixed table of factories and makes a new object on each call, so two
 * popups with the same id share no members. A further popup class needs an id in fFriendsPopup and
 * a row in table().
 */
#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"

#include <functional>
#include <map>

#include "gameViews/StageFriendList/FriendsPopUps/AskedYouForSilverController.h"
#include "gameViews/StageFriendList/FriendsPopUps/CanNotPlayInChain.h"
#include "gameViews/StageFriendList/FriendsPopUps/ChainEndedController.h"
#include "gameViews/StageFriendList/FriendsPopUps/InChain.h"
#include "gameViews/StageFriendList/FriendsPopUps/InChainWith.h"
#include "gameViews/StageFriendList/FriendsPopUps/InviteToGamePopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/PlayChainPopupController.h"
#include "gameViews/StageFriendList/FriendsPopUps/SendSilverToController.h"
#include "gameViews/StageFriendList/FriendsPopUps/SentSilverYouController.h"
#include "gameViews/StageFriendList/FriendsPopUps/WaitChain.h"

namespace zelvo {

namespace {

using Make = std::function<std::shared_ptr<ProtoSimplePopupController>()>;

// Wraps the construction of T, which needs a default constructor and ProtoSimplePopupController as
// a base. Nothing is created until the returned function is called.
template <class T>
Make make() {
    return [] { return std::make_shared<T>(); };
}

// Built on the first call and then reused. The keys are strings, so an id matches by its
// characters, including case, and not by the address of a literal.
const std::map<std::string, Make>& table() {
    static const std::map<std::string, Make> classes = {
        {fFriendsPopup::PLAY_CHAIN, make<PlayChainPopupController>()},
        {fFriendsPopup::IN_CHAIN, make<InChain>()},
        {fFriendsPopup::IN_CHAIN_WITH, make<InChainWith>()},
        {fFriendsPopup::WAIT_CHAIN, make<WaitChain>()},
        {fFriendsPopup::CAN_NOT_PLAY_CHAIN, make<CanNotPlayInChain>()},
        {fFriendsPopup::CHAIN_ENDED, make<ChainEndedController>()},
        {fFriendsPopup::INVITE, make<InviteToGamePopupController>()},
        {fFriendsPopup::ASCED_SILVER_YOU, make<AskedYouForSilverController>()},
        {fFriendsPopup::SENT_SILVER_YOU, make<SentSilverYouController>()},
        {fFriendsPopup::SENT_SILVER_TO, make<SendSilverToController>()},
    };
    return classes;
}

}  // namespace

std::shared_ptr<ProtoSimplePopupController> fFriendsPopup::createPopub(const std::string& id) {
    const auto& classes = table();
    // For "sWaitChain" this finds the WaitChain row and runs its factory. "sWantToChain" has no
    // row and gives a null pointer, so callers must test the result.
    const auto entry = classes.find(id);
    return entry == classes.end() ? nullptr : entry->second();
}

}  // namespace zelvo
