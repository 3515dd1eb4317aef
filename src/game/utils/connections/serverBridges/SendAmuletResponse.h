#pragma once

#include <memory>

#include "storage/amulet/IAmulet.h"
#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of an amulet sent to a friend: the answer's amulet record becomes the handler's
// `amulet`; nothing else changes.
class SendAmuletResponse : public BaseResponse {
public:
    void parseResponse(const Json& data) override;
    const std::shared_ptr<IAmulet>& amulet() const { return amulet_; }

private:
    std::shared_ptr<IAmulet> amulet_;
};

}  // namespace zelvo
