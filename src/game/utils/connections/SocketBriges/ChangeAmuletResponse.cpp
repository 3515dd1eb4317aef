/*
 * Parses the amulet once, then splits by owner: the current player goes through `changeOwn`, which
 * has the rules for good-points and special amulets and refreshes the store, while another player
 * only has his worn amulet changed.
 */
#include "utils/connections/SocketBriges/ChangeAmuletResponse.h"

#include <memory>
#include <string>

#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "storage/GameStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/vo/Vo.h"
#include "utils/DebugTrace.h"
#include "utils/ExternalTrace.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// The store is absent unless it exists at this moment, hence the null check.
void refreshStore() {
    if (auto* store = AmuletStoreController::amuletStore()) store->updateActivation();
}

void changeOwn(IPlayerResources& resources, const std::shared_ptr<IAmulet>& amulet) {
    if (amulet->type() == AmuletVO::TYPE_GOOD_ZELVO) {
        // A running amulet is required first; with none, or an expired one, the new amulet is not
        // put on, yet the store still refreshes.
        const auto& own = resources.good_zelvo_amulet();
        if (own && !own->isExpired()) resources.changeAmulet(amulet);
        refreshStore();
        return;
    }
    // Done before the type check, so a special amulet joins the talismans too, although it is
    // never worn here.
    resources.UpdateAvailableTalismans(IPlayerResources::Talismans{},
                                       AvailableTalisman{amulet->id(), amulet->small_image()});
    if (amulet->type() != AmuletVO::TYPE_SPECIAL) resources.changeAmulet(amulet);
    refreshStore();
}

}  // namespace

void ChangeAmuletResponse::parseResponse(const Json& payload) {
    ExternalTrace("ChangeAmuletResponse " + pj::stringify(payload));
    const Json* record = pj::find(payload, "amulet");
    if (!record || !record->is_object()) return;
    const std::shared_ptr<IAmulet> amulet = makeParsed<AmuletVO>(*record);
    const std::int32_t id = pj::readInt(payload, "user_id");
    auto& storage = *GameStorage::getInstance().playerStorage();
    const auto& me = storage.current();
    // Without a current player the id falls through to the storage lookup below.
    if (me && me->id() == id) {
        const auto resources = me->resources();
        if (resources) changeOwn(*resources, amulet);
        const auto& worn = resources ? resources->amulet() : nullptr;
        DebugTrace::write("change_amulet: the player wears " + (worn ? std::to_string(worn->id()) : std::string("nothing")));
        return;
    }
    const auto player = storage.getPlayerById(id);
    const auto resources = player ? player->resources() : nullptr;
    // A good-points amulet is put on here without the expiry test that applies to the player
    // himself.
    if (resources && amulet->type() != AmuletVO::TYPE_SPECIAL) resources->changeAmulet(amulet);
}

}  // namespace zelvo
