#pragma once

#include <memory>
#include <string>

#include "platform/net/HttpClient.h"

namespace zelvo {

// What the two HTTP routes send their requests through. The run uses the platform's HTTP client
// (the one the application made, `HttpClient::current()`; without one nothing can be sent);
// tests install a transport of their own.
// A transport reports like the HTTP client: nothing from inside `send`, then `onStatus` when the
// status is known, then exactly one of `onComplete` and `onFailure`.
class HttpTransport {
public:
    // The caller's hold on one transfer: letting it go ends the transfer, and none of its
    // handlers runs afterwards.
    class Call {
    public:
        virtual ~Call() = default;
    };

    virtual ~HttpTransport() = default;

    // Starts a transfer; none when the transport cannot start one at all.
    virtual std::unique_ptr<Call> send(platform::net::HttpRequest request,
                                       platform::net::HttpHandlers handlers) = 0;

    // The transport the routes use: the installed one, else the platform's HTTP client.
    static HttpTransport& current();
    // Installs a transport for the routes (nullptr restores the platform's); returns the previous.
    static std::shared_ptr<HttpTransport> install(std::shared_ptr<HttpTransport> transport);

    // The cache-buster `cc` of a request: the decimal text of a random number in [0, 1).
    static std::string cacheBuster();
};

}  // namespace zelvo
