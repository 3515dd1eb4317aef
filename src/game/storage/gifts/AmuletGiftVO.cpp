/*
 * Parses the gifted amulet, then hands the same record to the plain gift's parser; without
 * "amulet" the amulet held stays.
 */
#include "storage/gifts/AmuletGiftVO.h"

#include "storage/amulet/AmuletVO.h"

namespace zelvo {

void AmuletGiftVO::parseServerResponse(const Json& record) {
    if (const Json* value = platform::json::find(record, "amulet")) {
        amulet_ = makeParsed<AmuletVO>(*value);
    }
    GiftVO::parseServerResponse(record);
}

}  // namespace zelvo
