#pragma once

#include "utils/loader/BaseLoader.h"

namespace zelvo {

// The picture loader of avatars and share-post images: one BaseLoader for the run, made on
// first use, keyed by the full URL (every profile picture address ends in "picture?...", so a
// cache by file name would mix them up).
class AvatarLoader : public BaseLoader {
public:
    static constexpr const char* NAME = "AvatarLoader";

    static AvatarLoader& getInstance();
    // Ends the instance and everything it loaded (tests start each case from an empty cache).
    static void dropInstance();

private:
    AvatarLoader() : BaseLoader(NAME) {}
};

}  // namespace zelvo
