#pragma once

#include <memory>

#include "storage/amulet/IAmulet.h"
#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of an amulet sent to a friend: the answer's amulet record becomes the handler's
// `amulet`; nothing else changes. `accepted` tells whether the server took the gift: an answer
// that is no error answer (no `error` or `errors` at its top level).
class SendAmuletResponse : public BaseResponse {
public:
    void parse(const ResponseEnvelope& envelope) override;
    void parseResponse(const Json& data) override;
    const std::shared_ptr<IAmulet>& amulet() const { return amulet_; }
    bool accepted() const { return accepted_; }

private:
    std::shared_ptr<IAmulet> amulet_;
    bool accepted_ = false;
};

}  // namespace zelvo
