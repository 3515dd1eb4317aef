#include "utils/connections/SocketBriges/ChangeAmuletResponse.h"

#include <memory>

#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "storage/GameStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "storage/vo/Vo.h"
#include "utils/DebugTrace.h"

namespace zelvo {

namespace pj = platform::json;

void ChangeAmuletResponse::parseResponse(const Json& payload) {
    const Json* record = payload.is_object() ? pj::find(payload, "amulet") : nullptr;
    if (!record || !record->is_object()) {
        DebugTrace::write("change_amulet: no amulet record");
        return;
    }
    const std::int32_t userId = pj::readInt(payload, "user_id", -1);
    std::shared_ptr<IAmulet> amulet = makeParsed<AmuletVO>(*record);
    auto& storage = *GameStorage::getInstance().playerStorage();
    const auto& current = storage.current();

    if (current && current->id() == userId) {
        const auto resources = current->resources();
        if (resources) {
            if (amulet->type() == AmuletVO::TYPE_GOOD_ZELVO) {
                const auto& own = resources->good_zelvo_amulet();
                if (own && !own->isExpired()) {
                    resources->changeAmulet(amulet);
                }
            } else {
                resources->UpdateAvailableTalismans(IPlayerResources::Talismans{}, AvailableTalisman{amulet->id(), ""});
                if (amulet->type() != AmuletVO::TYPE_SPECIAL) {
                    resources->changeAmulet(amulet);
                }
            }
        }
        const auto& worn = resources ? resources->amulet() : nullptr;
        DebugTrace::write("change_amulet: the player wears " + (worn ? std::to_string(worn->id()) : std::string("nothing")));
        if (auto* store = AmuletStoreController::amuletStore()) store->updateActivation();
        return;
    }

    if (amulet->type() == AmuletVO::TYPE_SPECIAL) return;
    if (const auto other = storage.getPlayerById(userId))
        if (const auto resources = other->resources()) resources->changeAmulet(amulet);
}

}  // namespace zelvo
