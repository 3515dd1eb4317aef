#include "gameViews/ChakraPanel/ChakraPanelController.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"

namespace zelvo {

ChakraPanelController::ChakraPanelController() : view_(std::make_shared<platform::display::Sprite>()) {}

void ChakraPanelController::updateChackrasBeforeNewSpin() {
    if (auto main = GameMain::main())
        if (auto model = main->model()) model->endChakraPanelUpdate();
}

void ChakraPanelController::dispose() {
    if (!view_) return;
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
