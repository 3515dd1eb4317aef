#pragma once
// Percent-encoding of query strings and application/x-www-form-urlencoded bodies.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::net {

/// An ordered list of raw (not yet encoded) key/value pairs; the order is kept on the wire.
using Params = std::vector<std::pair<std::string, std::string>>;

/// Percent-encodes every byte except the unreserved characters A-Z a-z 0-9 - . _ ~
/// (a space becomes %20, so the same text serves queries and form bodies).
std::string percentEncode(std::string_view raw);

/// "k1=v1&k2=v2" with keys and values percent-encoded, in the given order.
std::string encodeParams(const Params& params);

}  // namespace platform::net
