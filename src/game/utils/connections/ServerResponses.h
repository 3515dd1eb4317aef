#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "utils/connections/BaseResponse.h"
#include "utils/connections/ResponseEnvelope.h"

namespace zelvo {

// The answer router of the command route. It knows each command's handler kind, hands every
// answer to a fresh handler of that kind, and then announces the answer as an event whose type
// is the command name and whose data is that handler (a std::shared_ptr<BaseResponse>), to
// every listener of the name, whoever sent the command. Listeners read what they need from the
// handler, or from the state it wrote, and usually stop listening at once.
class ServerResponses : public platform::core::EventDispatcher {
public:
    using Kind = std::function<std::shared_ptr<BaseResponse>()>;

    ServerResponses() = default;

    // A fresh handler of the command's kind: the base handler, which does nothing, for commands
    // that have none of their own.
    static std::shared_ptr<BaseResponse> handlerFor(const std::string& command);
    // Puts another handler kind in place for a command (none: the base handler); returns the
    // one it replaces. Tests watch the handlers of the route through it.
    static Kind kind(const std::string& command, Kind replacement);
    // The commands that have a handler kind of their own, sorted.
    static std::vector<std::string> commands();

    // Hands the answer to a fresh handler (given the sender's context first), dispatches the
    // answer event and returns the handler.
    std::shared_ptr<BaseResponse> parsResponse(const std::string& command, const ResponseEnvelope& envelope,
                                               const std::any& context = {});
    // Hands the HTTP status to a fresh handler of its own (given the sender's context first),
    // through `userHeader`; no event.
    void parsStatusEvent(const std::string& command, int status, const std::any& context = {});
    // A named command got an error answer (or the player-record command could not reach the
    // server): logs it to the server and opens the server error window with
    // "Oops!<br>Something<br>went wrong." (an error window already open keeps its message).
    void parsError(const std::string& type, const platform::json::Json& response);
    // An answer is an error answer when it carries `error` or `errors` at its top level.
    static bool isErrorAnswer(const ResponseEnvelope& envelope);

    static constexpr const char* ERROR_MESSAGE = "Oops!<br>Something<br>went wrong.";

    // Asks for the chain of a chain invitation: the command "USER_CHAINS" with `id`.
    static void inviteToChainResponse(std::int32_t userId);
};

}  // namespace zelvo
