/*
 * Routes a request to the HTTP client or to a disk read on a worker, and hands the result to the
 * caller's callback. What fetch and fetchFile return is a ticket that the caller keeps; for file
 * reads and early failures the pending work holds only a weak pointer to it, so dropping the
 * ticket cancels the callback. Failures found right away are posted through the runtime instead of
 * being reported inside the call.
 */
#include "platform/media/StandardFetcher.h"

#include "platform/media/LocalFiles.h"
#include "platform/net/HttpClient.h"

namespace platform::media {

namespace {
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// A ticket that cancels by going away: completions check it before they run.
using Alive = std::shared_ptr<int>;
}  // namespace

// Two workers let a second file be read while a slow one is still busy.
StandardFetcher::StandardFetcher(core::Runtime& runtime, net::HttpClient* http)
    : runtime_(runtime), http_(http), files_(runtime, 2) {}

StandardFetcher::~StandardFetcher() = default;

Fetcher::Ticket StandardFetcher::fetch(const std::string& source, Done done) {
    if (isWebAddress(source)) return fetchHttp(source, std::move(done));
    // Only the first 200 characters are quoted, which keeps a very long address out of the error
    // text.
    return failLater({MediaError::UNSUPPORTED, "cannot load \"" + source.substr(0, 200) + "\": unsupported address"},
                     std::move(done));
}

Fetcher::Ticket StandardFetcher::failLater(MediaError error, Done done) {
    auto alive = std::make_shared<int>(0);
    // The closure must not own `alive`: a strong pointer would keep the ticket valid after the
    // caller let go of it.
    runtime_.post([weak = std::weak_ptr<int>(alive), error = std::move(error), done = std::move(done)] {
        if (weak.lock()) done(error);
    });
    return alive;
}

Fetcher::Ticket StandardFetcher::fetchFile(const std::string& given, Done done) {
    const std::string path = startsWith(given, "file://") ? given.substr(7) : given;
    if (path.empty()) return failLater({MediaError::IO_ERROR, "cannot load an empty path"}, std::move(done));
    auto alive = std::make_shared<int>(0);
    files_.run([path, weak = std::weak_ptr<int>(alive), done = std::move(done)]() mutable -> WorkQueue::Completion {
        if (weak.expired()) return nullptr;  // cancelled before it started
        // Runs on the worker. The result sits behind a shared pointer so that copying the
        // completion does not copy the file's bytes.
        auto read = std::make_shared<Result<std::vector<std::uint8_t>>>(readFile(path));
        return [weak, read, done = std::move(done)] {
            // Checked again on the loop thread, because the ticket may have been dropped during
            // the read.
            if (!weak.lock()) return;
            if (!read->ok()) return done(read->error());
            // A file has no HTTP status, so 0 is given.
            done(Fetched{std::move(read->value()), 0});
        };
    });
    return alive;
}

Fetcher::Ticket StandardFetcher::fetchHttp(const std::string& url, Done done) {
    net::HttpClient* client = http_ ? http_ : net::HttpClient::current();
    if (!client) return failLater({MediaError::UNSUPPORTED, "cannot load \"" + url + "\": no HTTP client"}, std::move(done));
    net::HttpRequest request = net::HttpRequest::get(url);
    request.followRedirects = true;
    // Both handlers need the callback, and one of them will use it, so they share it.
    auto shared = std::make_shared<Done>(std::move(done));
    net::HttpHandlers handlers;
    handlers.onComplete = [shared, url](net::HttpResponse response) {
        if (response.status < 200 || response.status > 299) {
            return (*shared)(MediaError{MediaError::HTTP_ERROR, "HTTP " + std::to_string(response.status) + " for \"" + url + "\""});
        }
        (*shared)(Fetched{std::vector<std::uint8_t>(response.body.begin(), response.body.end()), response.status});
    };
    handlers.onFailure = [shared, url](const net::HttpFailure& failure) {
        (*shared)(MediaError{MediaError::IO_ERROR, "cannot load \"" + url + "\": " + failure.message});
    };
    // The transfer handle itself serves as the ticket and lives as long as the caller keeps it.
    return std::make_shared<net::HttpTransfer>(client->send(std::move(request), std::move(handlers)));
}

}  // namespace platform::media
