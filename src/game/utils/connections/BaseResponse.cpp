/*
 * Gives every handler operation an empty body and holds the dispatcher that turns an HTTP answer
 * into calls on them.
 */
#include "utils/connections/BaseResponse.h"

namespace zelvo {

void BaseResponse::parse(const ResponseEnvelope&) {}
void BaseResponse::parseResponse(const Json&) {}
void BaseResponse::parseMeta(const Json&) {}
void BaseResponse::parseLinks(const Json&) {}
void BaseResponse::userPosition(std::int32_t) {}
void BaseResponse::userHeader(int) {}

void BaseResponse::takeAnswer(const ResponseEnvelope& envelope) {
    if (!envelope._meta().is_null()) parseMeta(envelope._meta());
    if (!envelope._links().is_null()) parseLinks(envelope._links());
    if (envelope.hasCurrentUserPosition()) {
        const std::int32_t position = envelope.current_user_position();
        if (position != 0) userPosition(position);
    }
    // Runs for each answer, even one without `data`; `parseResponse` then receives a JSON null,
    // which an override must expect.
    parse(envelope);
    parseResponse(envelope.data());
}

}  // namespace zelvo
