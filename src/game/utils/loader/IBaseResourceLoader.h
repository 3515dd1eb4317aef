#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/media/Bitmap.h"

namespace zelvo {

// A loader of pictures by full URL. The content of a loaded picture is its decoded bitmap,
// shared by every requester of the URL.
class IBaseResourceLoader {
public:
    using Content = std::shared_ptr<const platform::media::Bitmap>;
    using Callback = std::function<void(const Content& content)>;
    // Identifies one waiting request; 0 is never used.
    using RequestId = std::uint64_t;

    virtual ~IBaseResourceLoader() = default;

    // Answers at once (returning 0) when the URL is loaded already, else when its load ends.
    virtual RequestId getResource(const std::string& source, Callback callback) = 0;
    // Forgets a waiting callback (its owner is going away).
    virtual void cancel(RequestId id) = 0;
    virtual int maxResourcesCached() const = 0;
    virtual void maxResourcesCached(int value) = 0;
};

}  // namespace zelvo
