#pragma once
// Hiding of secrets in texts that are logged or traced.

#include <string>
#include <string_view>

namespace platform::net {

/// The text with the value of every `access_token` and `fb_token` parameter (written "key=value"
/// as in a query or a form body) replaced by "***". Everything else is kept.
std::string redactSecrets(std::string_view text);

}  // namespace platform::net
