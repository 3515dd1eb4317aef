#pragma once

#include <string>
#include <utility>

namespace zelvo {

// The social-network facade. Here: the social network's app id, set from the launch parameter
// "facebookClientID" ("" until a set gives one), and the player's social-network access token
// ("" for a guest); the social-network calls grow around them.
class FacebookConnect {
public:
    static const std::string& APP_ID();
    static void APP_ID(std::string value);

    FacebookConnect() = default;

    // The player's social-network access token; never written to a trace or a log.
    const std::string& access_token() const { return access_token_; }
    void access_token(std::string value) { access_token_ = std::move(value); }

    // Does nothing.
    void initClass() {}

    // Posts an Open Graph action: the SDK's Graph request POST on `space` with
    // "fb:explicitly_shared" true and `object_param_name` = `object_id`. The answer is not
    // reported and a missing publish permission is not asked for.
    void ShareOnFeed(const std::string& object_id, const std::string& object_param_name, const std::string& space);

private:
    std::string access_token_;
};

}  // namespace zelvo
