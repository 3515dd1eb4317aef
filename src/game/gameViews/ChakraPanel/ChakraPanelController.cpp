#include "gameViews/ChakraPanel/ChakraPanelController.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameModel.h"

namespace zelvo {

void ChakraPanelController::updateChackrasBeforeNewSpin() {
    if (auto main = GameMain::main())
        if (auto model = main->model()) model->endChakraPanelUpdate();
}

}  // namespace zelvo
