#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/media/CurrentInstance.h"
#include "platform/media/MediaError.h"

namespace platform::media {

// The bytes of a fetched file.
struct Fetched {
    std::vector<std::uint8_t> bytes;
    int httpStatus = 0;  // the final HTTP status; 0 for a local file
};

// Who named an address. A server's addresses (from its answers, its live events, or settings that
// point at it) are fetched over HTTP and HTTPS only; the program's own files (its installed
// assets, resolved by the program itself) may also be local paths or "file://" addresses.
enum class Origin { Server, Program };

// Whether `source` is an "http://" or "https://" address (the scheme in any case).
bool isWebAddress(std::string_view source);
// Whether a load of `source` named by `origin` may be fetched at all.
bool mayFetch(std::string_view source, Origin origin);

// Where the batch loader gets its bytes from: local files, HTTP, or a test's fake.
//
// Loads go through `load`, the one place that decides what an address may reach:
// - an address its origin may not fetch (a server's "file://" address, bare path or any scheme
//   other than http and https) is refused with UNSUPPORTED without any read, and traced once;
// - an address whose last fetch failed is not fetched again before its back-off has passed
//   (RETRY_FIRST_MS, doubling with each further failure up to RETRY_LAST_MS, on the runtime's
//   clock): until then its loads fail at once with the last error;
// - loads of an address already being fetched share that one transfer.
// `fetch` (web addresses) and `fetchFile` (the program's own files) are the transfers themselves.
//
// `done` runs once, later, on the loop thread (never inside the call). The returned ticket is the
// caller's hold on the load: letting it go cancels it, and `done` is then never called; a shared
// transfer is cancelled when the last load holding it lets go. The fetcher made last and still
// alive is `current()`.
class Fetcher : public CurrentInstance<Fetcher> {
public:
    using Done = std::function<void(Result<Fetched>)>;
    using Ticket = std::shared_ptr<void>;
    using Trace = std::function<void(const std::string& line)>;

    static constexpr std::int64_t RETRY_FIRST_MS = 30'000;
    static constexpr std::int64_t RETRY_LAST_MS = 30'000 * 64;
    // Addresses remembered as failing or as traced refusals; beyond that the oldest are forgotten.
    static constexpr std::size_t REMEMBERED = 4096;

    Fetcher();
    virtual ~Fetcher();

    Ticket load(const std::string& source, Origin origin, Done done);
    // Marks a web address as failing for what its bytes gave (a body that is no picture): the
    // back-off then applies as for a failed transfer. Nothing while it is backing off already.
    void failed(const std::string& source, const MediaError& error);
    // Where refusals and back-offs are traced; none by default.
    void trace(Trace sink) { trace_ = std::move(sink); }

    // The transfer of a web address; UNSUPPORTED for anything else.
    virtual Ticket fetch(const std::string& source, Done done) = 0;
    // The transfer of one of the program's own files ("file://" or a path). By default the same
    // as `fetch` (fakes answer both from one table).
    virtual Ticket fetchFile(const std::string& path, Done done) { return fetch(path, std::move(done)); }

private:
    struct Shared;
    struct Hold;
    struct Failure {
        int count = 0;
        std::int64_t retryAtMs = 0;
        MediaError error;
    };

    Ticket failLater(MediaError error, Done done);
    void ended(const std::string& source, const std::shared_ptr<Shared>& shared, Result<Fetched> result);
    void released(const std::string& source, const std::shared_ptr<Shared>& shared);
    void traceLine(const std::string& line) const;

    std::shared_ptr<int> life_;
    std::unordered_map<std::string, std::shared_ptr<Shared>> inFlight_;
    std::unordered_map<std::string, Failure> failures_;
    std::unordered_set<std::string> refused_;
    Trace trace_;
};

}  // namespace platform::media
