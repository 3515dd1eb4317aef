#pragma once

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"

namespace zelvo {

class ChainEndModel;
class ChainEndView;

// The chain-ended summary ("sChainEnded", 215 x 320) of a closed chain: what the player earned for
// the partner and the partner for him while it lasted. Built once from the chain's totals at the
// close; OK and the close button remove it. Each close opens one more.
class ChainEndedController : public ProtoSimplePopupController {
public:
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 320;

    ~ChainEndedController() override;

    void createComponents() override;

    std::shared_ptr<ChainEndView> endView() const;
    std::shared_ptr<ChainEndModel> endModel() const;

protected:
    std::shared_ptr<ProtoSimplePopupView> createView() override;
    std::shared_ptr<ProtoSimplePopupModel> createModel() override;
    void disposeContent() override;

private:
    platform::core::ListenerId viewListener_ = 0;
};

}  // namespace zelvo
