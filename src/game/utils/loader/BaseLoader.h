#pragma once

#include <memory>
#include <string>

#include "platform/media/BatchLoader.h"
#include "utils/loader/IBaseResourceLoader.h"
#include "utils/loader/WaitingCallbacks.h"

namespace zelvo {

// Pictures by full URL over one queue of the batch loader (MAX_CONNECTIONS transfers at a time).
// The queue holds at most one load per URL: a request whose URL has a load running or waiting
// joins its requesters; one whose URL has none, or only a failed one (which it replaces), appends
// a load. The load answers every requester waiting for it, oldest first, once it completes. A
// failed load drops its requesters without a call (they keep what they showed). Completed loads
// stay in the queue as the cache, so a completed URL is never fetched again. Nothing is evicted.
class BaseLoader : public IBaseResourceLoader {
public:
    static constexpr int MAX_CONNECTIONS = 5;
    static constexpr int MAX_RESOURCE_CACHED = 100;

    // The queue takes the name given, or the current time in milliseconds as decimal text.
    explicit BaseLoader(std::string loaderName = {});
    ~BaseLoader() override;
    BaseLoader(const BaseLoader&) = delete;
    BaseLoader& operator=(const BaseLoader&) = delete;

    RequestId getResource(const std::string& source, Callback callback) override;
    void cancel(RequestId id) override;
    int maxResourcesCached() const override { return maxResourceCached_; }
    void maxResourcesCached(int value) override;

    const std::shared_ptr<platform::media::BatchLoader>& resourceQueue() const { return resourceQueue_; }

protected:
    // Answers (or, failed, drops) the callbacks of a finished load; `withOutCallback` drops them
    // without a call in any case.
    virtual void updateContent(const std::shared_ptr<platform::media::LoadItem>& loader, bool withOutCallback = false);
    // The cache policy; keeps everything.
    virtual void updateResourceCache() {}

private:
    std::shared_ptr<platform::media::LoadItem> completedLoad(const std::string& url) const;
    bool loadPending(const std::string& url) const;
    // Takes the failed loads of the URL out of the queue.
    void forgetFailed(const std::string& url);

    int maxResourceCached_ = MAX_RESOURCE_CACHED;
    std::shared_ptr<platform::media::BatchLoader> resourceQueue_;
    WaitingCallbacks<Callback> callbacks_;
};

}  // namespace zelvo
