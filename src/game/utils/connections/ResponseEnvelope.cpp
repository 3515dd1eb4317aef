/*
 * Reads fields of the stored answer, giving null or empty text for what is absent.
 */
#include "utils/connections/ResponseEnvelope.h"

namespace zelvo {

namespace pj = platform::json;

const ResponseEnvelope::Json& ResponseEnvelope::field(const char* key) const {
    // Static because a reference to it is returned and must outlive the call.
    static const Json none;
    const Json* value = pj::find(record_, key);
    return value ? *value : none;
}

std::string ResponseEnvelope::nextHref() const {
    const Json* next = pj::find(_links(), "next");
    if (!next) return {};
    const Json* href = pj::find(*next, "href");
    return href && href->is_string() ? href->get<std::string>() : std::string{};
}

}  // namespace zelvo
