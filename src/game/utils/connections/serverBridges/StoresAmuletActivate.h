#pragma once

#include <memory>

#include "storage/amulet/IAmulet.h"
#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of an amulet switched on (from the store, after a purchase or an accepted gift).
// A special amulet gives every special amulet the player holds a new life of its
// `timer_seconds`, or joins the list when he holds none, and the profile panel rebuilds its
// timer line. Every amulet leaves the player's available talismans, and the open amulet store
// re-checks the worn marks. The worn amulet itself changes only when the live channel says so.
class StoresAmuletActivate : public BaseResponse {
public:
    void parseResponse(const Json& data) override;
    const std::shared_ptr<IAmulet>& amulet() const { return amulet_; }

private:
    std::shared_ptr<IAmulet> amulet_;
};

}  // namespace zelvo
