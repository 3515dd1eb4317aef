#pragma once

#include <any>
#include <cstdint>

#include "platform/json/Json.h"
#include "utils/connections/ResponseEnvelope.h"

namespace zelvo {

// The base of every answer handler of both HTTP routes and of every live-event handler. Every
// operation does nothing here; a handler overrides those it needs. A handler is made fresh for
// each answer or event and serves only that one.
class BaseResponse {
public:
    using Json = platform::json::Json;

    BaseResponse() = default;
    BaseResponse(const BaseResponse&) = delete;
    BaseResponse& operator=(const BaseResponse&) = delete;
    virtual ~BaseResponse() = default;

    // The whole answer.
    virtual void parse(const ResponseEnvelope& envelope);
    // The answer's `data` (null when it has none), or a live event's first argument.
    virtual void parseResponse(const Json& payload);
    virtual void parseMeta(const Json& meta);
    virtual void parseLinks(const Json& links);
    // The player's place in a ranked list (answers whose `current_user_position` is not 0).
    virtual void userPosition(std::int32_t position);
    // The HTTP status of a command's answer, on a handler of its own that hears nothing else.
    virtual void userHeader(int status);

    // Hands an HTTP answer over in the fixed order: `parseMeta` and `parseLinks` when the answer
    // has them (not null), `userPosition` when the position is present and not 0, `parse`, and
    // last `parseResponse` with `data`. Paging and position are known before the payload is read.
    void takeAnswer(const ResponseEnvelope& envelope);

    // The value the sender of a command gave with it, handed to both handlers of that request
    // (the one that hears its status and the one that reads its answer) before they run; empty
    // when the sender gave none, and for live events.
    const std::any& context() const { return context_; }
    void context(std::any value) { context_ = std::move(value); }

private:
    std::any context_;
};

}  // namespace zelvo
