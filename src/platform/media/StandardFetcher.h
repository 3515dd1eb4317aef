#pragma once

#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/media/Fetcher.h"
#include "platform/media/WorkQueue.h"

namespace platform::net {
class HttpClient;
}

namespace platform::media {

// The fetcher of the program: "http://" and "https://" addresses go to the HTTP client (a GET with
// redirects followed; a status outside 200-299 is an HTTP_ERROR); `fetch` refuses anything else
// with UNSUPPORTED, without a read. The program's own files (`fetchFile`, a path or what follows
// "file://") are read from disk on a worker thread, within `readFile`'s limits (IO_ERROR when
// missing, SIZE_LIMIT when too large). Relative paths are taken from the working directory.
//
// The HTTP client is the one given, or else `HttpClient::current()` at each fetch.
// Must be destroyed before its runtime.
class StandardFetcher : public Fetcher {
public:
    explicit StandardFetcher(core::Runtime& runtime = core::Runtime::get(), net::HttpClient* http = nullptr);
    ~StandardFetcher() override;

    Ticket fetch(const std::string& source, Done done) override;
    Ticket fetchFile(const std::string& path, Done done) override;

private:
    Ticket fetchHttp(const std::string& url, Done done);
    Ticket failLater(MediaError error, Done done);

    core::Runtime& runtime_;
    net::HttpClient* http_;
    WorkQueue files_;
};

}  // namespace platform::media
