#pragma once

#include <memory>
#include <string>

namespace zelvo {

class ProtoSimplePopupController;

// The registry of the friend popups: each id names a popup class. The ids are part of the
// interface: the live handlers pass them as literals.
class fFriendsPopup {
public:
    static constexpr const char* INVITE = "sInvite";
    static constexpr const char* PLAY_CHAIN = "sPlayChain";
    static constexpr const char* IN_CHAIN = "sInChain";
    static constexpr const char* IN_CHAIN_WITH = "sInChainWith";
    static constexpr const char* WANTS_CHAIN = "sWantToChain";
    static constexpr const char* CHAIN_ENDED = "sChainEnded";
    static constexpr const char* CAN_NOT_PLAY_CHAIN = "sCanNotPlayInChain";
    static constexpr const char* WAIT_CHAIN = "sWaitChain";
    static constexpr const char* ASCED_SILVER_YOU = "sAskedYouForSilverController";
    static constexpr const char* SENT_SILVER_YOU = "sSentSilverYou";
    static constexpr const char* SENT_SILVER_TO = "sSendSilverToController";

    // A new, unbuilt popup of the class registered under `id`; none for an id without a class.
    // An invitation ("sWantToChain") is not opened by id: the layer counts invitations itself.
    static std::shared_ptr<ProtoSimplePopupController> createPopub(const std::string& id);
};

}  // namespace zelvo
