#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/SocialSdk.h"

namespace zelvo {

class UserScoreInfo;

// A page of invitable friends as score-board rows of the friends board, with its own cursor: the
// facade's shared cursor is neither read nor written. The callback hears the page once, on
// success only; a failed request calls nobody.
class FBFriendsForScores : public std::enable_shared_from_this<FBFriendsForScores> {
public:
    // One `UserScoreInfo` per entry that is not excluded (its `facebookId` the entry's id) and
    // the answer's "after" cursor; both absent when the answer has no result.
    struct Page {
        std::optional<std::vector<std::shared_ptr<UserScoreInfo>>> data;
        std::optional<std::string> after;
    };
    using Callback = std::function<void(const Page& page)>;

    static std::shared_ptr<FBFriendsForScores> start(std::string _after = "", Callback _call_back = nullptr,
                                                     int _limit = 20);

    // Made by `start`, which sends the request.
    FBFriendsForScores(std::string _after, Callback _call_back, int _limit);

private:
    void answer(const platform::device::SocialSdk::GraphResponse& response);

    std::string after_;
    Callback callBack_;
    int limit_;
};

}  // namespace zelvo
