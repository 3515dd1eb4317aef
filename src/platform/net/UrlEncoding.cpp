/*
 * Builds query strings and form bodies by escaping each key and value on its own, so separators
 * inside them cannot be mistaken for the real ones.
 */
#include "platform/net/UrlEncoding.h"

namespace platform::net {

namespace {
bool unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}
}  // namespace

std::string percentEncode(std::string_view raw) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(raw.size());
    for (char ch : raw) {
        // Where char is signed, bytes from 0x80 up would be negative and c >> 4 would index
        // outside hex.
        const auto c = static_cast<unsigned char>(ch);
        if (unreserved(c)) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0x0F]);
        }
    }
    return out;
}

std::string encodeParams(const Params& params) {
    std::string out;
    for (const auto& [key, value] : params) {
        // Testing out is enough, since even an empty pair has written "=".
        if (!out.empty()) out.push_back('&');
        out += percentEncode(key);
        out.push_back('=');
        out += percentEncode(value);
    }
    return out;
}

}  // namespace platform::net
