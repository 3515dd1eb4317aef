/*
 * Fills the strangers list from the player storage and asks the server for further pages. An
 * answer is used here only to detect the last page; added players come in through the
 * STRANGER_ADDED event. Failed page numbers are kept in failedPages_ until the next fetch picks
 * one up.
 */
#include "gameViews/StageFriendList/Strangers/StrangersScrollPanelModel.h"

#include "core/server/IServerRequest.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "utils/WeakSelf.h"

namespace zelvo {

// Does not call the base version, so these three subscriptions are all that is made here.
void StrangersScrollPanelModel::initEvents() {
    listen(PlayerStorage::STRANGER_ADDED, [this](platform::core::Event& e) {
        if (const auto* players = e.dataAs<PlayerList>()) onPlayersAdded(*players);
    });
    listen(PlayerStorage::PLAYER_UPDATE_ONLINE_STATUS, [this](platform::core::Event& e) {
        if (const auto* player = e.dataAs<std::shared_ptr<IPlayer>>()) onOnlineUpdate(*player);
    });
    listen(PlayerStorage::PLAYER_UPDATE_CHAIN_STATUS, [this](platform::core::Event& e) {
        if (const auto* player = e.dataAs<std::shared_ptr<IPlayer>>()) onChainUpdate(*player);
    });
}

bool StrangersScrollPanelModel::allowUpdatePlayer(const std::shared_ptr<IPlayer>& player) const {
    return player && !player->isFriend();
}

StrangersScrollPanelModel::PlayerList StrangersScrollPanelModel::queryProxy() {
    // Without a player storage the page is simply empty.
    const auto& storage = GameStorage::getInstance().playerStorage();
    return storage ? storage->getPerPage(currentPage(), PER_PAGE, {{"isFriend", false}}) : PlayerList{};
}

void StrangersScrollPanelModel::onOnlineUpdate(const std::shared_ptr<IPlayer>& player) {
    // The base handler goes first, so that the scroll position is judged on the updated list.
    FreandScrollPanelModel::onOnlineUpdate(player);
    updateAfterChangeStep();
}

void StrangersScrollPanelModel::preloadNextItems() {
    if (!failedPages_.empty()) {
        // The failed page comes first; the page number this fetch was due for waits its turn.
        const int page = *failedPages_.begin();
        // The set is ordered, so the lowest page goes first: with 2 and 5 failed, 2 is asked and 5
        // stays. It is taken out before the request, and a new failure puts it back.
        failedPages_.erase(failedPages_.begin());
        rollBackPage();
        requestPage(page);
        return;
    }
    requestPage(currentPage());
}

void StrangersScrollPanelModel::requestPage(int page) {
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::GET_STRANGERS);
    if (!request) return;
    trace("asks page " + std::to_string(page));
    std::weak_ptr<StrangersScrollPanelModel> weak = weakSelf(*this);
    request->addParam("page", page)
        .setOnSuccess([weak, page](const ResponseEnvelope& answer) {
            auto self = weak.lock();
            // An answer can arrive after the panel has closed, when the model is either destroyed
            // or still held but disposed.
            if (!self || self->disposed()) return;
            const auto& data = answer.data();
            // A full page never ends the paging, so a total that fills its last page exactly takes
            // one more, empty answer. An answer that is not an array ends it as well.
            if (!data.is_array() || data.size() < static_cast<std::size_t>(PER_PAGE)) self->markFinished();
            self->trace("page " + std::to_string(page) + " answered" + (self->finishRequests() ? ", finished" : ""));
        })
        .setOnFail([weak, page](const platform::json::Json&) {
            auto self = weak.lock();
            if (!self || self->disposed()) return;
            self->failedPages_.insert(page);
            self->trace("page " + std::to_string(page) + " failed");
        });
    request->start();
}

}  // namespace zelvo
