/*
 * Answers picture requests from finished loads where it can, and otherwise parks the callback
 * under its URL until the load ends. getResource() chooses between answering, joining and starting
 * a load; both listeners of a load lead to updateContent(), which empties the waiting list. The
 * queue's items are themselves the record of what is loaded, running or failed, so the lookups are
 * linear scans over them.
 */
#include "utils/loader/BaseLoader.h"

#include <algorithm>
#include <vector>

#include "platform/core/Runtime.h"
#include "utils/DebugTrace.h"
#include "utils/loader/PictureTrace.h"

namespace zelvo {

using platform::media::BatchLoader;
using platform::media::LoadItem;
using platform::media::LoadKind;

namespace {
// A wall time of 12.5 seconds gives "12500"; without a runtime the name is "0".
std::string timeName() {
    auto* rt = platform::core::Runtime::current();
    return std::to_string(static_cast<long long>(rt ? rt->wallSeconds() * 1000.0 : 0.0));
}
}  // namespace

BaseLoader::BaseLoader(std::string loaderName)
    : resourceQueue_(BatchLoader::create(loaderName.empty() ? timeName() : std::move(loaderName), MAX_CONNECTIONS, true)) {
    resourceQueue_->addEventListener(BatchLoader::COMPLETE,
                                     [name = resourceQueue_->name()] { DebugTrace::write(name + ": all loaded"); });
}

// The load listeners hold a plain `this`, so the queue is disposed while callbacks_ still exists.
BaseLoader::~BaseLoader() { resourceQueue_->dispose(); }

std::shared_ptr<LoadItem> BaseLoader::completedLoad(const std::string& url) const {
    const auto& items = resourceQueue_->items();
    auto it = std::find_if(items.begin(), items.end(), [&](auto& item) { return item->url() == url && item->loaded(); });
    return it == items.end() ? nullptr : *it;
}

bool BaseLoader::loadPending(const std::string& url) const {
    const auto& items = resourceQueue_->items();
    return std::any_of(items.begin(), items.end(), [&](auto& item) { return item->url() == url && !item->ended(); });
}

IBaseResourceLoader::RequestId BaseLoader::getResource(const std::string& source, Callback callback) {
    if (auto done = completedLoad(source)) {
        // The callback runs before this returns, and the 0 tells the caller there is nothing to
        // cancel.
        if (callback) callback(done->bitmap());
        return 0;
    }
    // A load of the URL running or waiting answers this requester too.
    if (loadPending(source)) return callbacks_.add(source, std::move(callback));
    forgetFailed(source);
    auto item = resourceQueue_->add(source, LoadKind::Image);
    // Weak, because the item keeps its listeners and would otherwise keep itself alive.
    std::weak_ptr<LoadItem> weak = item;
    auto ended = [this, weak] {
        if (auto load = weak.lock()) updateContent(load);
    };
    item->addEventListener(LoadItem::COMPLETE, ended);
    item->addEventListener(LoadItem::ERROR, ended);
    const RequestId id = callbacks_.add(source, std::move(callback));
    updateResourceCache();
    return id;
}

void BaseLoader::forgetFailed(const std::string& url) {
    // Collected first, so that nothing is taken out of the queue while the loop walks its items.
    std::vector<std::shared_ptr<LoadItem>> failed;
    for (const auto& item : resourceQueue_->items())
        if (item->url() == url && item->failed()) failed.push_back(item);
    for (const auto& item : failed) resourceQueue_->forget(item);
}

// Drops the callback alone; the transfer goes on, and its picture can still serve later requests.
void BaseLoader::cancel(RequestId id) { callbacks_.cancel(id); }

void BaseLoader::maxResourcesCached(int value) {
    if (value == maxResourceCached_) return;
    maxResourceCached_ = value;
    updateResourceCache();
}

// A failure is traced even when its requesters have cancelled. With A, B and C waiting, A may
// cancel B, and the next takeFirst() then gives C.
void BaseLoader::updateContent(const std::shared_ptr<LoadItem>& loader, bool withOutCallback) {
    const std::string url = loader->url();
    if (loader->failed()) tracePictureFailure(*loader);
    if (!callbacks_.has(url)) return;
    if (!withOutCallback && loader->failed() && loadPending(url)) return;  // the running load answers them
    if (withOutCallback || !loader->loaded()) {
        callbacks_.drop(url);
        return;
    }
    const Content content = loader->bitmap();
    // One callback at a time, looked up afresh: an earlier one may cancel a later one.
    while (auto fn = callbacks_.takeFirst(url))
        if (*fn) (*fn)(content);
}

}  // namespace zelvo
