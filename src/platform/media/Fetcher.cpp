/*
 * Puts refusal, back-off and sharing in front of the transfers that derived classes supply. `load`
 * turns an address down or repeats its last error through `failLater`; otherwise it joins or
 * starts the transfer listed in `inFlight_` under that address. The answer goes to `ended`, which
 * updates `failures_` and calls the waiters, while a dropped ticket goes to `released`, which ends
 * a transfer nobody waits for. Tickets and callbacks can outlive the fetcher, so they check
 * `life_` before they use it.
 */
#include "platform/media/Fetcher.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Runtime.h"

namespace platform::media {

namespace {

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// Whether the address begins with a URI scheme ("javascript:", "data:", "ftp://", ...).
bool hasScheme(std::string_view s) {
    if (s.empty() || !std::isalpha(static_cast<unsigned char>(s[0]))) return false;
    // A character that cannot stand in a scheme ends the search before a later colon counts:
    // "img/a:b.png" stops at the slash and is a path.
    for (char c : s) {
        if (c == ':') return true;
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

std::int64_t clockMs() {
    auto* rt = core::Runtime::current();
    return rt ? rt->nowMs() : 0;
}

// A short form of an address for traces: a server may send addresses of any length.
std::string shown(const std::string& source) {
    constexpr std::size_t kMost = 200;
    return source.size() <= kMost ? source : source.substr(0, kMost) + "...";
}

}  // namespace

bool isWebAddress(std::string_view source) {
    return startsWithNoCase(source, "http://") || startsWithNoCase(source, "https://");
}

bool mayFetch(std::string_view source, Origin origin) {
    if (isWebAddress(source)) return true;
    if (origin != Origin::Program || source.empty()) return false;
    return startsWithNoCase(source, "file://") || !hasScheme(source);
}

// One transfer of an address, heard by every load of it while it runs.
struct Fetcher::Shared {
    Ticket transfer;
    std::vector<std::pair<std::weak_ptr<Hold>, Done>> waiters;
};

// A caller's ticket: going away, it leaves the shared transfer, which ends with its last holder.
struct Fetcher::Hold {
    std::weak_ptr<int> life;
    Fetcher* owner = nullptr;
    std::string source;
    std::weak_ptr<Shared> shared;
    // When this runs, the weak pointer to this hold in `waiters` has already expired, which is how
    // `released` finds the entry to remove. `owner` is a plain pointer, so `life` must be checked
    // before it is followed.
    ~Hold() {
        auto s = shared.lock();
        if (s && life.lock()) owner->released(source, s);
    }
};

Fetcher::Fetcher() : life_(std::make_shared<int>(0)) {}

Fetcher::~Fetcher() {
    // Callbacks of transfers still running find the fetcher gone and do nothing; the tickets held
    // here let their transfers go.
    life_.reset();
    // Destroying the waiters' callbacks may drop tickets they own; with `life_` already empty,
    // those do not call `released` on a fetcher that is going away.
    auto flights = std::move(inFlight_);
    flights.clear();
}

Fetcher::Ticket Fetcher::load(const std::string& source, Origin origin, Done done) {
    if (!mayFetch(source, origin)) {
        if (refused_.size() < REMEMBERED && refused_.insert(source).second)
            traceLine("refused to load \"" + shown(source) + "\": only http and https addresses are fetched");
        return failLater({MediaError::UNSUPPORTED, "cannot load \"" + shown(source) + "\": unsupported address"},
                         std::move(done));
    }
    // `failed` records web addresses only, so a local file that could not be read is tried afresh
    // by a later load.
    if (auto f = failures_.find(source); f != failures_.end() && clockMs() < f->second.retryAtMs)
        return failLater(f->second.error, std::move(done));

    auto hold = std::make_shared<Hold>();
    hold->life = life_;
    hold->owner = this;
    hold->source = source;
    auto& slot = inFlight_[source];
    const bool first = !slot;
    if (first) slot = std::make_shared<Shared>();
    auto shared = slot;
    hold->shared = shared;
    // The waiter is held weakly so that the caller's ticket stays the only owner; a strong pointer
    // here would keep a cancelled load from ever expiring.
    shared->waiters.emplace_back(hold, std::move(done));
    if (first) {
        auto end = [this, life = std::weak_ptr<int>(life_), source, weak = std::weak_ptr<Shared>(shared)](
                       Result<Fetched> result) {
            auto s = weak.lock();
            if (s && life.lock()) ended(source, s, std::move(result));
        };
        const std::string path = startsWithNoCase(source, "file://") ? source.substr(7) : source;
        shared->transfer = isWebAddress(source) ? fetch(source, std::move(end)) : fetchFile(path, std::move(end));
    }
    return hold;
}

void Fetcher::ended(const std::string& source, const std::shared_ptr<Shared>& shared, Result<Fetched> result) {
    // The entry goes and the failure is recorded before any callback runs, so a callback that
    // loads the address again gets a new transfer or the back-off, not this finished one.
    if (auto it = inFlight_.find(source); it != inFlight_.end() && it->second == shared) inFlight_.erase(it);
    if (result.ok()) failures_.erase(source);
    else failed(source, result.error());
    auto waiters = std::move(shared->waiters);
    shared->waiters.clear();
    // Each load hears the result once; one that an earlier answer cancelled hears nothing.
    for (auto& [hold, done] : waiters)
        if (!hold.expired() && done) done(result);
}

void Fetcher::released(const std::string& source, const std::shared_ptr<Shared>& shared) {
    auto& w = shared->waiters;
    w.erase(std::remove_if(w.begin(), w.end(), [](auto& entry) { return entry.first.expired(); }), w.end());
    if (!w.empty()) return;
    // After `ended` the address may already belong to a newer transfer; comparing the pointers
    // leaves that one in the map.
    if (auto it = inFlight_.find(source); it != inFlight_.end() && it->second == shared) inFlight_.erase(it);
    shared->transfer.reset();
}

void Fetcher::failed(const std::string& source, const MediaError& error) {
    if (!isWebAddress(source) || error.id == MediaError::UNSUPPORTED) return;
    const std::int64_t now = clockMs();
    auto it = failures_.find(source);
    if (it != failures_.end() && now < it->second.retryAtMs) return;
    if (it == failures_.end()) {
        // When the table is full, entries whose retry time passed at least 1920 s ago go first; if
        // none did, one entry is dropped to make room.
        if (failures_.size() >= REMEMBERED) {
            for (auto f = failures_.begin(); f != failures_.end();)
                f = now >= f->second.retryAtMs + RETRY_LAST_MS ? failures_.erase(f) : std::next(f);
            if (failures_.size() >= REMEMBERED) failures_.erase(failures_.begin());
        }
        it = failures_.emplace(source, Failure{}).first;
    }
    Failure& f = it->second;
    // `count` holds the earlier failures: 0 gives 30 s, 1 gives 60 s, 3 gives 240 s, and 6 reaches
    // the limit of 1920 s. The shift stops at 6 so that a growing count cannot overflow it. A
    // successful transfer erases the entry, and the next failure starts at 30 s again.
    const std::int64_t wait = std::min(RETRY_LAST_MS, RETRY_FIRST_MS << std::min(f.count, 6));
    ++f.count;
    f.retryAtMs = now + wait;
    f.error = error;
    traceLine("\"" + shown(source) + "\" failed (" + error.text + "): not asked again for " +
              std::to_string(wait / 1000) + " s");
}

Fetcher::Ticket Fetcher::failLater(MediaError error, Done done) {
    // The number is never read. `alive` is the ticket itself, and the posted task holds it weakly,
    // so dropping the ticket before the loop gets there silences the answer.
    auto alive = std::make_shared<int>(0);
    core::Runtime::get().post([weak = std::weak_ptr<int>(alive), error = std::move(error), done = std::move(done)] {
        if (weak.lock() && done) done(error);
    });
    return alive;
}

void Fetcher::traceLine(const std::string& line) const {
    if (trace_) trace_(line);
}

}  // namespace platform::media
