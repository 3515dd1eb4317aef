/*
 * Starts loads on one shared queue and passes the end of a load to the handlers of its request.
 * live_ holds the ids still owed an answer: load() puts an id in, and the first end or a cancel()
 * takes it out, which decides whether a handler runs. Requests for the same URL are not joined
 * here; each gets its own id and its own call of add().
 */
#include "utils/loader/BatchLoaderWrapper.h"

#include "utils/loader/PictureTrace.h"

namespace zelvo {

using platform::media::BatchLoader;
using platform::media::LoadItem;
using platform::media::LoadKind;

namespace {
std::unique_ptr<BatchLoaderWrapper>& instance() {
    static std::unique_ptr<BatchLoaderWrapper> wrapper;
    return wrapper;
}
}  // namespace

BatchLoaderWrapper& BatchLoaderWrapper::getInstance() {
    auto& wrapper = instance();
    // Plain new, as make_unique cannot reach the private constructor.
    if (!wrapper) wrapper.reset(new BatchLoaderWrapper());
    return *wrapper;
}

void BatchLoaderWrapper::dropInstance() { instance().reset(); }

BatchLoaderWrapper::BatchLoaderWrapper() : mainLoader_(BatchLoader::create("BatchLoaderWrapper", CONNECTIONS, true)) {}

// The listeners hold a plain `this`, so the queue is disposed while live_ still exists.
BatchLoaderWrapper::~BatchLoaderWrapper() { mainLoader_->dispose(); }

BatchLoaderWrapper::RequestId BatchLoaderWrapper::loadAMB(const std::string& url, Handler onComplete, Handler onIOError) {
    return load(url, LoadKind::Binary, std::move(onComplete), std::move(onIOError));
}

BatchLoaderWrapper::RequestId BatchLoaderWrapper::loadImage(const std::string& url, Handler onComplete,
                                                            Handler onIOError) {
    return load(url, LoadKind::Image, std::move(onComplete), std::move(onIOError));
}

BatchLoaderWrapper::RequestId BatchLoaderWrapper::load(const std::string& url, LoadKind kind, Handler onComplete,
                                                       Handler onIOError) {
    const RequestId id = nextId_++;
    live_.insert(id);
    auto item = mainLoader_->add(url, kind);
    std::weak_ptr<LoadItem> weak = item;
    auto ended = [this, id, weak](const Handler& handler) {
        auto load = weak.lock();
        // erase() returns 0 for a cancelled id. The id goes before the handler runs, so a handler
        // that cancels its own request changes nothing.
        if (!load || !live_.erase(id)) return;
        if (handler) handler(load);
    };
    item->addEventListener(LoadItem::COMPLETE, [ended, onComplete = std::move(onComplete)] { ended(onComplete); });
    item->addEventListener(LoadItem::ERROR, [ended, weak, onIOError = std::move(onIOError)] {
        // Traced ahead of the live_ check, so a cancelled load that fails is reported too.
        if (auto failed = weak.lock()) tracePictureFailure(*failed);
        ended(onIOError);
    });
    return id;
}

void BatchLoaderWrapper::cancel(RequestId id) { live_.erase(id); }

std::shared_ptr<LoadItem> BatchLoaderWrapper::getContent(const std::string& url) const { return mainLoader_->get(url); }

}  // namespace zelvo
