#include "utils/connections/Log.h"

#include "utils/DebugTrace.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace pj = platform::json;

namespace {
void hide(std::string& text, const std::string& secret) {
    if (secret.empty()) return;
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 3))
        text.replace(at, secret.size(), "***");
}
}  // namespace

std::string Log::hideTokens(std::string text) {
    hide(text, MainServerVars::user().authKey());
    // The social network's token: the launch parameters' copy, and the one the facade holds after
    // a login on the device (the launch parameters' copy stays empty then).
    hide(text, MainServerVars::FB_ACCESS_TOKEN());
    if (const auto* facade = FacebookConnect::ofApplication()) hide(text, facade->access_token());
    return text;
}

void Log::sendLogToServer(const std::string& category, const pj::Json& message, const std::string& type,
                          double priority) {
    const std::string text = hideTokens(pj::stringify(message));
    DebugTrace::write("log " + category + "/" + type + ": " + text);
    ServerRequest().newRequest(
        ServerRequest::LOG,
        pj::Json{{"message", text}, {"category", category}, {"type", type}, {"priority", priority}});
}

void Log::setLog(const std::string&, const pj::Json&, const std::string&, double) {}

}  // namespace zelvo
