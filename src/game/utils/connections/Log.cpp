#include "utils/connections/Log.h"

#include <cstdint>
#include <map>

#include "gameViews/animationEffects/RunStatics.h"
#include "platform/core/Runtime.h"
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
// The records of one message: when the last was sent and how many were left out since.
struct Sent {
    std::int64_t atMs = 0;
    std::int64_t leftOut = 0;
};
using SentLog = std::map<std::string, Sent>;

// What makes records "of one message": their category and type, and the message's own name (an
// object's "message", "event" and "error" texts, a text's first word), or its whole JSON text
// when it names none.
std::string messageKey(const std::string& category, const std::string& type, const pj::Json& message,
                       const std::string& text) {
    std::string name;
    if (message.is_object()) {
        for (const char* field : {"message", "event", "error"})
            if (const auto* value = pj::find(message, field); value && value->is_string())
                name += std::string(field) + "=" + value->get<std::string>() + ";";
    } else if (message.is_string()) {
        const auto& words = message.get_ref<const std::string&>();
        name = words.substr(0, words.find(' '));
    }
    return category + "/" + type + "/" + (name.empty() ? text : name);
}

// Whether a record under `key` goes out now; when it does, `leftOut` is how many were held back
// since the last one.
bool mayGoOut(const std::string& key, std::int64_t& leftOut) {
    const auto* rt = platform::core::Runtime::current();
    if (!rt) return true;
    const std::int64_t now = rt->nowMs();
    auto& sent = runStatics<SentLog>();
    for (auto it = sent.begin(); it != sent.end();)
        it = it->second.leftOut == 0 && now - it->second.atMs >= Log::SAME_MESSAGE_INTERVAL_MS ? sent.erase(it)
                                                                                               : std::next(it);
    const auto found = sent.find(key);
    if (found != sent.end() && now - found->second.atMs < Log::SAME_MESSAGE_INTERVAL_MS) {
        ++found->second.leftOut;
        return false;
    }
    leftOut = found == sent.end() ? 0 : found->second.leftOut;
    sent[key] = Sent{now, 0};
    return true;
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
    std::string text = hideTokens(pj::stringify(message));
    std::int64_t leftOut = 0;
    if (!mayGoOut(messageKey(category, type, message, text), leftOut)) return;
    if (leftOut > 0) {
        pj::Json counted;
        if (message.is_object()) {
            counted = message;
            counted[LEFT_OUT] = leftOut;
        } else if (message.is_string()) {
            counted = message.get<std::string>() + " (" + LEFT_OUT + ": " + std::to_string(leftOut) + ")";
        } else {
            counted = pj::Json{{"message", message}, {LEFT_OUT, leftOut}};
        }
        text = hideTokens(pj::stringify(counted));
    }
    DebugTrace::write("log " + category + "/" + type + ": " + text);
    ServerRequest().newRequest(
        ServerRequest::LOG,
        pj::Json{{"message", text}, {"category", category}, {"type", type}, {"priority", priority}});
}

void Log::setLog(const std::string&, const pj::Json&, const std::string&, double) {}

}  // namespace zelvo
