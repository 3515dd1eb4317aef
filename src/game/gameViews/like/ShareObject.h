#pragma once

#include <string>

namespace zelvo {

// The texts of the like-and-share widget's share post, each "" until the login answer's
// "share_object" gives them.
class ShareObject {
public:
    static inline std::string title;
    static inline std::string description;
    static inline std::string url;
    static inline std::string image;
};

}  // namespace zelvo
