#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/display/Texture.h"
#include "platform/media/BatchLoader.h"
#include "utils/loader/WaitingCallbacks.h"

namespace zelvo {

// The texture cache of remote pictures, keyed by file name (`getNameByURL`) and filled in batches:
// requests that miss the cache less than LOAD_DELAY apart are loaded together, over CONNECTIONS
// transfers at a time, and their callbacks are answered, oldest first, when the batch completes.
//
// A texture is shared by every picture that asked for its name; each answered request holds one
// reference, which `removeTexture` gives back. The texture is freed with its last reference; the
// file it was made from stays with the loader, so a later request (a row drawn again) gets a new
// texture of it at once, without a fetch. A name whose load failed is not kept as failed: the next
// request for it loads it again (once the fetcher's back-off for the address has passed), and the
// callbacks that waited for it are answered by that load.
class DynamicAssets {
public:
    using Texture = platform::display::Texture;
    using Callback = std::function<void(const std::shared_ptr<Texture>& texture)>;
    // Identifies one waiting request; 0 is never used.
    using RequestId = std::uint64_t;

    static constexpr double LOAD_DELAY = 0.2;  // seconds of quiet before a batch starts
    static constexpr int CONNECTIONS = 15;

    // The cache of the run, made on first use.
    static DynamicAssets& getInstance();
    // Ends the instance and everything it loaded (tests start each case from an empty cache).
    static void dropInstance();

    // The file name of a URL without the first ".png", ".jpg" and ".anb" and without the query.
    static std::string getNameByURL(const std::string& url);

    // Answers at once, before returning 0, when the texture is here; otherwise queues the URL
    // for the next batch and returns the id by which the requester cancels its callback.
    RequestId getTextureByURL(const std::string& url, Callback callback);
    // Forgets one waiting callback; nothing when it was answered or cancelled already.
    void cancel(RequestId id);
    // Gives back the reference of one answered request for the URL's name. The last one frees
    // the texture and forgets the name.
    void removeTexture(const std::string& url);

    // The texture held under a name, or nullptr.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // How many answered requests hold the name's texture.
    int references(const std::string& name) const;
    // The queue that carries the transfers.
    const std::shared_ptr<platform::media::BatchLoader>& assets() const { return assets_; }

    DynamicAssets(const DynamicAssets&) = delete;
    DynamicAssets& operator=(const DynamicAssets&) = delete;
    ~DynamicAssets();

private:
    DynamicAssets();

    struct Queued {
        std::string name;
        std::string url;
    };

    bool isQueued(const std::string& name) const;
    void forgetQueued(const std::string& name);
    void needLoadResources();
    void loaded(const std::string& name, const std::shared_ptr<platform::media::LoadItem>& item);
    void answerWaiting();

    std::shared_ptr<platform::media::BatchLoader> assets_;
    std::unordered_map<std::string, std::shared_ptr<Texture>> textures_;
    std::unordered_map<std::string, int> references_;
    // The files loaded under each name (held by the loader's items as well), for textures made again.
    struct File {
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        int width = 0;
        int height = 0;
    };
    std::unordered_map<std::string, File> files_;
    WaitingCallbacks<Callback> callbacks_;
    // Names handed to the loader (or waiting for the next batch) and not removed since.
    std::vector<std::string> eResources_;
    std::vector<Queued> nextBatch_;
    platform::core::TimeoutHandle loaderTimer_;
};

}  // namespace zelvo
