#pragma once

#include "gameViews/StageFriendList/FriendsPopUps/ProtoSimplePopupController.h"

namespace zelvo {

// A bare friend popup of 215 x 205 under "sInChainWith": the back and the close button only.
// Nothing in the game opens it.
class InChainWith : public ProtoSimplePopupController {
public:
    static constexpr double WIDTH = 215;
    static constexpr double HEIGHT = 205;

    void createComponents() override {
        mCurrentWidth = WIDTH;
        mCurrentHeight = HEIGHT;
        ProtoSimplePopupController::createComponents();
    }
};

}  // namespace zelvo
