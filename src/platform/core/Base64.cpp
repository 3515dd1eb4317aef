/*
 * Converts between bytes and Base64 text, three bytes to four digits. Both encode overloads share
 * encodeBytes, and decode builds its lookup table from the same alphabet, so the two directions
 * cannot drift apart.
 */
#include "platform/core/Base64.h"

#include <array>

namespace platform::core {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string encodeBytes(const std::uint8_t* p, std::size_t n) {
    std::string out;
    out.reserve((n + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < n because n - 2 would wrap round for short input.
    for (; i + 2 < n; i += 3) {
        std::uint32_t v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    // One byte left gives two digits and "==", two give three digits and "=": "M" becomes "TQ==".
    if (i < n) {
        std::uint32_t v = p[i] << 16;
        if (i + 1 < n) v |= p[i + 1] << 8;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += (i + 1 < n) ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

}  // namespace

std::string Base64::encode(const std::vector<std::uint8_t>& bytes) {
    return encodeBytes(bytes.data(), bytes.size());
}

std::string Base64::encode(std::string_view bytes) {
    return encodeBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::optional<std::vector<std::uint8_t>> Base64::decode(std::string_view text) {
    // Built once; -1 marks characters outside the alphabet. The unsigned casts keep bytes above
    // 127 from indexing below zero.
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        t.fill(-1);
        for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(kAlphabet[i])] = i;
        return t;
    }();
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t acc = 0;
    int bits = 0;
    int digits = 0;
    int padding = 0;
    for (char ch : text) {
        if (ch == ' ' || ch == '\n' || ch == '\r' || ch == '\t') continue;
        if (ch == '=') {
            ++padding;
            continue;
        }
        if (padding > 0) return std::nullopt;  // data after padding
        int v = table[static_cast<unsigned char>(ch)];
        if (v < 0) return std::nullopt;
        // Old bits fall off the top of the unsigned accumulator harmlessly, as only the lowest 12
        // at most are still needed.
        acc = (acc << 6) | std::uint32_t(v);
        bits += 6;
        ++digits;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(std::uint8_t((acc >> bits) & 0xFF));
        }
    }
    // A group of 4 digits may end early only as 2 or 3 digits, padded up to 4 when padded at all.
    int rest = digits % 4;
    // A lone digit carries 6 bits, too few for a byte.
    if (rest == 1) return std::nullopt;
    // Padding may be left out entirely but not in part: "TQ" and "TQ==" pass, "TQ=" fails.
    if (padding > 0 && (rest == 0 || rest + padding != 4)) return std::nullopt;
    // Leftover bits must be zero, so "TR==" is refused although its full byte equals that of
    // "TQ==".
    if (rest != 0 && (acc & ((1u << bits) - 1)) != 0) return std::nullopt;  // stray low bits
    return out;
}

}  // namespace platform::core
