/*
 * Picks the player a confirmation window is about and holds it until dispose.
 */
#include "gameViews/PopupWindows/confirmation/ConfirmationTalismanModel.h"

#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/PlayerStorage.h"

namespace zelvo {

void ConfirmationTalismanModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    mWidth = WINDOW_WIDTH;
    mHeight = WINDOW_HEIGHT;
    ProtoPopupModel::initClass(view, obj);
    // The pointer form of any_cast gives null on another type, so the data may be a Data or a bare
    // player pointer. A null player in either falls through to the current one.
    if (const auto* data = std::any_cast<Data>(&obj)) player_ = data->player;
    if (const auto* player = std::any_cast<std::shared_ptr<IPlayer>>(&obj)) player_ = *player;
    if (!player_) player_ = GameStorage::getInstance().playerStorage()->current();
}

void ConfirmationTalismanModel::dispose() {
    player_.reset();
    ProtoPopupModel::dispose();
}

}  // namespace zelvo
