#pragma once

#include "storage/gifts/GiftVO.h"
#include "storage/gifts/IGiftAmulet.h"

namespace zelvo {

class AmuletGiftVO : public GiftVO, public virtual IGiftAmulet {
public:
    AmuletGiftVO() = default;

    // Reads the gifted amulet from "amulet", then the gift's own keys.
    void parseServerResponse(const Json& record) override;

    const std::shared_ptr<IAmulet>& amulet() const override { return amulet_; }
    void amulet(std::shared_ptr<IAmulet> value) override { amulet_ = std::move(value); }

private:
    std::shared_ptr<IAmulet> amulet_;
};

}  // namespace zelvo
