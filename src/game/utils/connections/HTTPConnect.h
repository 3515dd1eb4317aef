#pragma once

#include <string>

namespace zelvo {

// The command connection of the HTTP API. Here: its static API base, to which both HTTP routes
// append their paths as they are (it ends in "/"). The launch parameter "serverPath" replaces it.
class HTTPConnect {
public:
    static const std::string& serverPath();
    static void serverPath(std::string value);
};

}  // namespace zelvo
