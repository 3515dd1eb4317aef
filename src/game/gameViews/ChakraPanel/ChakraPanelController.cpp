#include "gameViews/ChakraPanel/ChakraPanelController.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"
#include "utils/connections/ServerRequest.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

ChakraPanelController::ChakraPanelController() { remember(); }

void ChakraPanelController::remember() {
    const Player& user = MainServerVars::user();
    shownChakraId_ = user.chakraId();
    shownZelvo_ = user.zelvo();
}

void ChakraPanelController::chackrasStartInformation() { ServerRequest().newRequest(ServerRequest::CHAKRAS); }

void ChakraPanelController::updateChackrasBeforeNewSpin() {
    const Player& user = MainServerVars::user();
    const ServerRequest request;
    if (user.chakraId() != shownChakraId_) {
        // In place of the new-chakra window, which asks for its chakra as it opens.
        request.newRequest(ServerRequest::CHAKRAS_BY_ID_FOR_NEW_CHAKRA, {{"chakra_id", user.chakraId()}});
        request.newRequest(ServerRequest::CHAKRAS_CURRENT);
        request.newRequest(ServerRequest::CHAKRAS_OPENED);
    } else if (user.zelvo() != shownZelvo_) {
        request.newRequest(ServerRequest::CHAKRAS_CURRENT);
    }
    remember();
    if (auto main = GameMain::main())
        if (auto model = main->model()) model->endChakraPanelUpdate();
}

}  // namespace zelvo
