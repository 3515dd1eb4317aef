/*
 * Fills a gift from its record and builds the sender as a separate player; absent keys leave their
 * fields unchanged, so the defaults survive.
 */
#include "storage/gifts/GiftVO.h"

#include "storage/amulet/AmuletVO.h"
#include "storage/player/PlayerVO.h"

namespace zelvo {

namespace pj = platform::json;

void GiftVO::parseServerResponse(const Json& record) {
    // Anything but an object skips the gift's own keys and still goes to the base parser.
    if (record.is_object()) {
        if (const Json* v = pj::find(record, "transaction_id")) transaction_id_ = pj::toInt(*v);
        if (pj::isSet(record, "type")) type_ = pj::readText(record, "type");
        if (const Json* sender = pj::find(record, "from_user")) {
            auto player = makeParsed<PlayerVO>(*sender);
            // The amulet is put on after the player is parsed, and `from_user_` is set only once
            // the player is complete.
            if (pj::isSet(*sender, "amulet"))
                player->resources()->changeAmulet(makeParsed<AmuletVO>(*pj::find(*sender, "amulet")));
            from_user_ = player;
        }
        if (const Json* v = pj::find(record, "amount")) amount_ = pj::toInt(*v);
        if (const Json* v = pj::find(record, "created_at")) created_at_ = pj::toInt(*v);
    }
    Vo::parseServerResponse(record);
}

}  // namespace zelvo
