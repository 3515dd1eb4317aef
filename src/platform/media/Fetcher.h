#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/media/CurrentInstance.h"
#include "platform/media/MediaError.h"

namespace platform::media {

// The bytes of a fetched file.
struct Fetched {
    std::vector<std::uint8_t> bytes;
    int httpStatus = 0;  // the final HTTP status; 0 for a local file
};

// Where the batch loader gets its bytes from: local files, HTTP, or a test's fake.
//
// `fetch` starts reading `source`; `done` runs once, later, on the loop thread (never inside
// `fetch`). The returned ticket is the caller's hold on the fetch: letting it go cancels it, and
// `done` is then never called. The fetcher made last and still alive is `current()`.
class Fetcher : public CurrentInstance<Fetcher> {
public:
    using Done = std::function<void(Result<Fetched>)>;
    using Ticket = std::shared_ptr<void>;

    virtual ~Fetcher() = default;

    virtual Ticket fetch(const std::string& source, Done done) = 0;
};

}  // namespace platform::media
