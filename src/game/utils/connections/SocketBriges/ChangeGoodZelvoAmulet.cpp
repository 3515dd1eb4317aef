/*
 * Turns a good-points amulet record into a queued congratulation window. It doesn't put the amulet
 * on or touch the player's resources; records of other amulet types end without a task.
 */
#include "utils/connections/SocketBriges/ChangeGoodZelvoAmulet.h"

#include <memory>

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowModel.h"
#include "storage/GameStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/vo/Vo.h"
#include "utils/DebugTrace.h"
#include "utils/ExternalTrace.h"
#include "utils/queue/TaskEnums.h"
#include "utils/queue/TaskQueue.h"

namespace zelvo {

namespace pj = platform::json;

void ChangeGoodZelvoAmulet::parseResponse(const Json& payload) {
    ExternalTrace("ChangeGoodZelvoAmulet " + pj::stringify(payload));
    const Json* record = payload.is_object() ? pj::find(payload, "amulet") : nullptr;
    if (!record || !record->is_object()) {
        DebugTrace::write("good_zelvo_amulet: no amulet record");
        return;
    }
    std::shared_ptr<IAmulet> amulet = makeParsed<AmuletVO>(*record);
    if (amulet->type() != AmuletVO::TYPE_GOOD_ZELVO) return;
    DebugTrace::write("good_zelvo_amulet: award queued");
    // The task may run after this handler has returned, so the lambda holds its own shared
    // pointer, which keeps the amulet alive until then.
    GameStorage::getInstance().taskQueue()->register_(TaskEnums::GOOD_ZELVO_AMULET_NOTIFICATION, std::function<void()>([amulet] {
        // The screen is fetched when the task runs, not when it is queued; without a screen or
        // popup controller no window opens.
        auto screen = GameMain::main();
        if (auto popups = screen ? screen->popupWindows() : nullptr)
            popups->createPopub(PopupWindowsController::CONGRATULATIONS_AMULET, CongratulationsWindowModel::Data{amulet});
    }));
}

}  // namespace zelvo
