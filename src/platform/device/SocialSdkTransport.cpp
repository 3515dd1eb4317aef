#include <memory>

#include "platform/device/SocialSdk.h"
#include "platform/net/HttpClient.h"

namespace platform::device {

// Graph requests travel over the platform's HTTP client: the current one, or one of the SDK's
// own made on first use. The answer body is handed on for every HTTP status, as the Graph API
// explains its errors in the body.
SocialSdk::Transport defaultGraphTransport() {
    auto own = std::make_shared<std::unique_ptr<platform::net::HttpClient>>();
    return [own](const std::string& method, const std::string& url, const SocialSdk::Params& params,
                 SocialSdk::TransportReply reply) {
        platform::net::HttpClient* client = platform::net::HttpClient::current();
        if (!client) {
            if (!*own) *own = std::make_unique<platform::net::HttpClient>();
            client = own->get();
        }
        auto request = method == "POST" ? platform::net::HttpRequest::post(url, params)
                                         : platform::net::HttpRequest::get(url, params);
        auto status = std::make_shared<int>(0);
        platform::net::HttpHandlers handlers;
        handlers.onStatus = [status](int s) { *status = s; };
        handlers.onComplete = [reply](platform::net::HttpResponse r) { reply(r.status, r.body, ""); };
        handlers.onFailure = [reply, status](const platform::net::HttpFailure& f) {
            reply(*status, "", f.message.empty() ? "transport failure" : f.message);
        };
        client->send(std::move(request), std::move(handlers)).detach();
    };
}

}  // namespace platform::device
