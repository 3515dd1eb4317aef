#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of the live "good_zelvo_amulet" {amulet}: the server awards the good-points amulet.
// The amulet is read and, when it is of that type (3), the task "GOOD_ZELVO_AMULET_NOTIFICATION"
// is queued; its work, run at the end of the next spin, opens the award window with {amulet}.
// Another type, or a payload without an amulet record, queues nothing.
class ChangeGoodZelvoAmulet : public BaseResponse {
public:
    static constexpr const char* NAME = "good_zelvo_amulet";

    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
