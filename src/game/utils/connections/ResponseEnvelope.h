#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace zelvo {

// The top level of every answer of the game server's HTTP API: the payload `data`, the paging
// `_meta` and `_links` of list answers, the player's place in a ranked list, and a few extras
// of single requests. Application errors travel inside it (`error`, `errors`, `status`) and are
// read by the reader of each kind of answer. It holds the answer's JSON object as it came.
class ResponseEnvelope {
public:
    using Json = platform::json::Json;

    ResponseEnvelope() : record_(Json::object()) {}
    explicit ResponseEnvelope(Json record) : record_(std::move(record)) {}

    // The whole answer object, for the per-request fields at its top level.
    const Json& record() const { return record_; }

    // The payload; null when the answer has none.
    const Json& data() const { return field("data"); }
    bool hasData() const { return platform::json::isSet(record_, "data"); }
    // Null when absent.
    const Json& _meta() const { return field("_meta"); }
    const Json& _links() const { return field("_links"); }
    // The href of `_links.next`; "" on the last page.
    std::string nextHref() const;
    bool hasCurrentUserPosition() const { return platform::json::present(record_, "current_user_position"); }
    std::int32_t current_user_position() const { return platform::json::readInt(record_, "current_user_position"); }
    std::int32_t current_user_zelvo() const { return platform::json::readInt(record_, "current_user_zelvo"); }
    const Json& good_zelvo_amulet() const { return field("good_zelvo_amulet"); }
    const Json& error() const { return field("error"); }
    const Json& errors() const { return field("errors"); }
    const Json& status() const { return field("status"); }

private:
    const Json& field(const char* key) const;

    Json record_;
};

}  // namespace zelvo
