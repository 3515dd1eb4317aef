#pragma once

#include <string>

namespace zelvo {

// The social-network facade. Here: the social network's app id, set from the launch parameter
// "facebookClientID"; "" until a set gives one.
class FacebookConnect {
public:
    static const std::string& APP_ID();
    static void APP_ID(std::string value);
};

}  // namespace zelvo
