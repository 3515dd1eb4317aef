/*
 * Chooses the transport for the HTTP routes, either the one put in by `install` or a built-in
 * wrapper round the platform's client, and makes the cache-buster text. The choice is one
 * process-wide slot, read again at each `current` call.
 */
#include "utils/connections/HttpTransport.h"

#include <random>
#include <utility>

#include "platform/json/Json.h"

namespace zelvo {

namespace net = platform::net;

namespace {

// The platform's HTTP client; without one no transfer can start (the routes then fail the
// request at once).
class ClientTransport final : public HttpTransport {
public:
    std::unique_ptr<Call> send(net::HttpRequest request, net::HttpHandlers handlers) override {
        net::HttpClient* client = net::HttpClient::current();
        if (!client) return nullptr;
        return std::make_unique<TransferCall>(client->send(std::move(request), std::move(handlers)));
    }

private:
    // Owns the transfer, so destroying the `Call` destroys the `HttpTransfer` with it.
    struct TransferCall final : Call {
        explicit TransferCall(net::HttpTransfer t) : transfer(std::move(t)) {}
        net::HttpTransfer transfer;
    };
};

std::shared_ptr<HttpTransport>& installed() {
    static std::shared_ptr<HttpTransport> transport;
    return transport;
}

}  // namespace

HttpTransport& HttpTransport::current() {
    static ClientTransport platformTransport;
    if (const auto& t = installed()) return *t;
    return platformTransport;
}

std::shared_ptr<HttpTransport> HttpTransport::install(std::shared_ptr<HttpTransport> transport) {
    // After the swap the parameter holds the former transport, or null, so passing the result back
    // to `install` restores it.
    std::swap(installed(), transport);
    return transport;
}

std::string HttpTransport::cacheBuster() {
    static std::mt19937_64 engine{std::random_device{}()};
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const double value = unit(engine);
    // Some standard libraries can round the result up to 1.0; mapping that to 0 keeps the range
    // half-open.
    return platform::json::numberText(value < 1.0 ? value : 0.0);
}

}  // namespace zelvo
