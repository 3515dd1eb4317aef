#include "platform/net/Redact.h"

#include <array>

namespace platform::net {

namespace {
constexpr std::array<std::string_view, 2> kSecretKeys = {"access_token", "fb_token"};

bool partOfName(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == '%';
}

bool endsValue(char c) {
    return c == '&' || c == '#' || c == '"' || c == '\'' || c == ' ' || c == '\t' || c == '\r' || c == '\n' ||
           c == ';' || c == ',' || c == ')' || c == '>';
}
}  // namespace

std::string redactSecrets(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool matched = false;
        if (i == 0 || !partOfName(text[i - 1])) {
            for (auto key : kSecretKeys) {
                if (text.compare(i, key.size(), key) == 0 && i + key.size() < text.size() &&
                    text[i + key.size()] == '=') {
                    out.append(key).append("=***");
                    i += key.size() + 1;
                    while (i < text.size() && !endsValue(text[i])) ++i;
                    matched = true;
                    break;
                }
            }
        }
        if (!matched) out.push_back(text[i++]);
    }
    return out;
}

}  // namespace platform::net
