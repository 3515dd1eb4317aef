#include "storage/gifts/AmuletGiftVO.h"

#include "storage/amulet/AmuletVO.h"

namespace zelvo {

void AmuletGiftVO::parseServerResponse(const Json& record) {
    if (const Json* value = platform::json::find(record, "amulet")) {
        auto amulet = std::make_shared<AmuletVO>();
        amulet->parseServerResponse(*value);
        amulet_ = amulet;
    }
    GiftVO::parseServerResponse(record);
}

}  // namespace zelvo
