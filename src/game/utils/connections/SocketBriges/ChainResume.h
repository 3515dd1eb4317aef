#pragma once

#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The live "resume_chain" {user_id, zelvo, zelvo_gift}: the partner is back and sends the chain's
// points as he holds them. They are remembered for the next chain made ("zelvo" as the points this
// player earned, "zelvo_gift" as those he received), and the partner's user-chain record is asked
// for (`LOAD_FRIEND_RESUME_CHAIN`), whose answer starts the chain again. A payload without a
// partner does nothing.
class ChainResume : public BaseResponse {
public:
    void parseResponse(const Json& payload) override;
};

}  // namespace zelvo
