#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include "platform/media/BatchLoader.h"

namespace zelvo {

// The one shared queue for raw files (the SNG animations of amulets) and pictures: loads start as
// they are appended, CONNECTIONS at a time. Each load answers its own caller once, with the
// finished load: `onComplete` when loaded, `onIOError` when it failed.
class BatchLoaderWrapper {
public:
    using Handler = std::function<void(const std::shared_ptr<platform::media::LoadItem>& load)>;
    // Identifies one load's handlers; 0 is never used.
    using RequestId = std::uint64_t;

    static constexpr int CONNECTIONS = 10;

    static BatchLoaderWrapper& getInstance();
    // Ends the instance and everything it loaded (tests start each case from an empty queue).
    static void dropInstance();

    // A raw file; the load's bytes() hold it.
    RequestId loadAMB(const std::string& url, Handler onComplete, Handler onIOError);
    // A picture, decoded as it arrives; the load's bitmap() holds it.
    RequestId loadImage(const std::string& url, Handler onComplete, Handler onIOError);
    // Drops the handlers of a load whose caller is going away; the transfer goes on for the cache.
    void cancel(RequestId id);
    // The earliest load of a URL or name, in whatever state; nullptr if none.
    std::shared_ptr<platform::media::LoadItem> getContent(const std::string& url) const;

    BatchLoaderWrapper(const BatchLoaderWrapper&) = delete;
    BatchLoaderWrapper& operator=(const BatchLoaderWrapper&) = delete;
    ~BatchLoaderWrapper();

private:
    BatchLoaderWrapper();
    RequestId load(const std::string& url, platform::media::LoadKind kind, Handler onComplete, Handler onIOError);

    std::shared_ptr<platform::media::BatchLoader> mainLoader_;
    std::unordered_set<RequestId> live_;
    RequestId nextId_ = 1;
};

}  // namespace zelvo
