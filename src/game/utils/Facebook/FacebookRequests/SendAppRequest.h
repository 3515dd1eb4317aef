#pragma once

#include <memory>
#include <string>
#include <vector>

#include "utils/Facebook/FacebookRequests/GameRequestDialog.h"

namespace zelvo {

// The "send" game request: one dialog addressed to every social-network id of its list, with its
// message, title, data and object id. `next` (which may be null) hears the dialog's answer once.
class SendAppRequest : public GameRequestDialog {
public:
    static std::shared_ptr<SendAppRequest> start(Callback next, std::vector<std::string> facebook_id,
                                                 std::string facebook_object_id, std::string description,
                                                 std::string title = "", std::string data = "") {
        return open<SendAppRequest>(std::move(next), std::move(facebook_id), std::move(facebook_object_id),
                                    std::move(description), std::move(title), std::move(data));
    }

    // Made by `start`, which opens the dialog.
    SendAppRequest(Callback next, std::vector<std::string> facebook_id, std::string facebook_object_id,
                   std::string description, std::string title, std::string data);

protected:
    Json request() const override;
    void outcome(const platform::device::SocialSdk::DialogResult& result) override { report(next_, result); }
    // The dialog's recipients and action type.
    virtual Json recipients() const;
    virtual const char* actionType() const { return "send"; }

    Callback next_;
    std::vector<std::string> facebook_id_;
    std::string facebook_object_id_;
    std::string description_;
    std::string title_;
    std::string data_;
};

}  // namespace zelvo
