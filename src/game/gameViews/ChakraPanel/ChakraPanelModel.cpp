/*
 * Refreshes the panel's parts from the player's record and keeps the chakra id and points last
 * seen. The full refresh writes the player's chakra id back to the record as current_chakra_id,
 * and the ring is filled only while the two ids match. The controller reads the remembered values
 * to notice a new chakra or changed points.
 */
#include "gameViews/ChakraPanel/ChakraPanelModel.h"

#include "gameViews/ChakraPanel/AlradyOpen/AlradyOpenChackrasController.h"
#include "gameViews/ChakraPanel/InfoText/InfoTextController.h"
#include "gameViews/ChakraPanel/NextChackra/NextChackraController.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

ChakraPanelModel::ChakraPanelModel(std::shared_ptr<ChakraPanelView> view,
                                   std::shared_ptr<AlradyOpenChackrasController> opened,
                                   std::shared_ptr<NextChackraController> next,
                                   std::shared_ptr<InfoTextController> caption)
    : mView(std::move(view)), mOpened(std::move(opened)), mNext(std::move(next)), mCaption(std::move(caption)) {
    // Only the chakra is taken here; the points stay 0 until the first remember().
    mChakraId = MainServerVars::user().chakraId();
}

void ChakraPanelModel::remember() {
    const Player& user = MainServerVars::user();
    mZelvo = user.zelvo();
    mChakraId = user.chakraId();
}

void ChakraPanelModel::updateChackrasView() {
    Player& user = MainServerVars::user();
    const bool hasNext = user.nextChackra() != nullptr;
    // Without a next chakra the caption goes for good: nothing shows it again.
    if (!hasNext && mCaption && mCaption->view()) mCaption->view()->visible(false);
    // Must come before updateZelvoPoints() below: with chakraId 4 and current_chakra_id still 3,
    // that call would return without filling the ring.
    user.current_chakra_id(user.chakraId());
    if (mOpened) mOpened->updateChackras();
    if (mCaption) mCaption->updateState();
    if (hasNext && mNext) mNext->updateChackra();
    updateZelvoPoints();
    remember();
}

void ChakraPanelModel::updateZelvoPoints() {
    const Player& user = MainServerVars::user();
    if (user.chakraId() != user.current_chakra_id()) return;
    if (mNext) mNext->updateZelvoPoints();
}

void ChakraPanelModel::dispose() {
    mView.reset();
    mOpened.reset();
    mNext.reset();
    mCaption.reset();
}

}  // namespace zelvo
