#include "gameViews/StageFriendList/FriendsPopUps/fFriendsPopup.h"

#include <functional>
#include <map>

#include "gameViews/StageFriendList/FriendsPopUps/InChain.h"
#include "gameViews/StageFriendList/FriendsPopUps/PlayChainPopupController.h"

namespace zelvo {

namespace {

using Make = std::function<std::shared_ptr<ProtoSimplePopupController>()>;

template <class T>
Make make() {
    return [] { return std::make_shared<T>(); };
}

const std::map<std::string, Make>& table() {
    static const std::map<std::string, Make> classes = {
        {fFriendsPopup::PLAY_CHAIN, make<PlayChainPopupController>()},
        {fFriendsPopup::IN_CHAIN, make<InChain>()},
    };
    return classes;
}

}  // namespace

std::shared_ptr<ProtoSimplePopupController> fFriendsPopup::createPopub(const std::string& id) {
    const auto& classes = table();
    const auto entry = classes.find(id);
    return entry == classes.end() ? nullptr : entry->second();
}

}  // namespace zelvo
