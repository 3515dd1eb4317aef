#pragma once

#include <memory>

#include "storage/gifts/IGift.h"
#include "utils/connections/BaseResponse.h"

namespace zelvo {

// The handler of a received gift that was collected: the answer names its `transaction_id`. A
// gift of the current player's list with that id leaves the list (announced as "remove"); a
// gifted amulet is switched on at once (the command "STORES_AMULET_ACTIVATE" goes behind those
// already queued) and the open amulet store learns it has one more. An id the list does not hold
// changes nothing.
class ResponseTransactionAccept : public BaseResponse {
public:
    void parseResponse(const Json& data) override;
    // The accepted gift that was found, or none.
    const std::shared_ptr<IGift>& gift() const { return gift_; }

private:
    std::shared_ptr<IGift> gift_;
};

}  // namespace zelvo
