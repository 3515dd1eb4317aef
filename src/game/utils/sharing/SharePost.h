#pragma once

#include <memory>
#include <string>

namespace zelvo {

class SharingObject;

// How a window shares what the player won or reached, where the device offers sharing and a
// player is there: a player logged in with the social network posts the Open Graph action
// "me/<namespace>:<verb>" with the object's address under `objectParam`; a guest hands the share
// post (its title, its description and address as the text, its picture) to the device's share
// sheet, and shares nothing without a post. Nobody waits for the outcome.
class SharePost {
public:
    SharePost() = delete;

    static void share(const std::string& objectUrl, const std::string& objectParam, const std::string& verb,
                      const std::shared_ptr<SharingObject>& guestPost);
    // The Open Graph object at `path` under the objects base, with a random cache-buster
    // ("?cc=" and a real number).
    static std::string objectUrl(const std::string& path);
};

}  // namespace zelvo
