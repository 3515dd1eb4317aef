#pragma once

#include <functional>
#include <memory>
#include <string>

#include "utils/Facebook/FacebookRequests/GameRequestDialog.h"

namespace zelvo {

// The invite ("turn") game request to one invitable friend, known by his invite token. Whatever
// the outcome, the token joins the facade's exclude list (so the friend is not offered again
// during the run) and `_callBack` is called once, without arguments; the outcome itself is
// reported to nobody.
class InviteFriend : public GameRequestDialog {
public:
    static constexpr const char* MESSAGE = "Play with me!";

    static std::shared_ptr<InviteFriend> start(std::string id, std::function<void()> _callBack = nullptr) {
        return open<InviteFriend>(std::move(id), std::move(_callBack));
    }

    // Made by `start`, which opens the dialog.
    InviteFriend(std::string id, std::function<void()> _callBack);

protected:
    Json request() const override;
    void outcome(const platform::device::SocialSdk::DialogResult& result) override;

private:
    std::string id_;
    std::function<void()> callBack_;
};

}  // namespace zelvo
