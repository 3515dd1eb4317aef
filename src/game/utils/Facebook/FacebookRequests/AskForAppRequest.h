#pragma once

#include <memory>
#include <string>
#include <vector>

#include "utils/Facebook/FacebookRequests/SendAppRequest.h"

namespace zelvo {

// The "askfor" game request: as `SendAppRequest`, but addressed to the first id of its list only.
class AskForAppRequest : public SendAppRequest {
public:
    static std::shared_ptr<AskForAppRequest> start(Callback next, std::vector<std::string> facebook_id,
                                                   std::string facebook_object_id, std::string description,
                                                   std::string title = "", std::string data = "") {
        return open<AskForAppRequest>(std::move(next), std::move(facebook_id), std::move(facebook_object_id),
                                      std::move(description), std::move(title), std::move(data));
    }

    using SendAppRequest::SendAppRequest;

protected:
    Json recipients() const override {
        return facebook_id_.empty() ? Json::array() : Json::array({facebook_id_.front()});
    }
    const char* actionType() const override { return "askfor"; }
};

}  // namespace zelvo
