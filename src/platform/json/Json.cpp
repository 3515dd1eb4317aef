/*
 * Turns the values of parsed JSON records into C++ numbers, Booleans and text. A read of one key
 * looks the value up with `find` and hands it to the matching conversion. Numeric conversions go
 * through `numberOf`, which sends strings to `textNumber`; integer fields then pass through a
 * clamp, except that JSON integers are clamped directly. A failed lookup travels as a null pointer
 * and a failed number as NaN, which the integer clamps turn into 0. No state is kept between
 * calls.
 */
#include "platform/json/Json.h"
#include "platform/json/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace platform::json {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// The number a text stands for, with the rules of the scripting runtime the server's clients
// were written for: blanks around it are ignored, "" is 0, "0x" is hexadecimal, "Infinity" is
// understood, and any trailing garbage makes it no number.
double textNumber(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    if (s.empty()) return 0.0;
    // The prefix needs at least one digit after it and no sign before it: "0x" and "-0x10" drop to
    // the decimal scan below, which stops at the x and gives NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double v = 0;
        for (char c : s.substr(2)) {
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return kNaN;
            // Summed in a double, so a long digit string cannot overflow an integer. "0x1F" goes
            // 0*16+1 = 1, then 1*16+15 = 31.
            v = v * 16 + d;
        }
        return v;
    }
    // The sign is stripped from this view only for the scan; `s` keeps it for the final
    // conversion.
    std::string_view body = s;
    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body == "Infinity") return negative ? -INFINITY : INFINITY;
    // Only plain decimal forms: digits, one dot, an optional exponent.
    bool digits = false;
    std::size_t i = 0;
    while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) ++i, digits = true;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) ++i, digits = true;
    }
    // Needs a digit on at least one side of the dot: "5." and ".5" pass, "." does not. This also
    // turns away "inf" and "nan", which strtod would accept.
    if (!digits) return kNaN;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < body.size() && (body[j] == '+' || body[j] == '-')) ++j;
        std::size_t expDigits = j;
        while (j < body.size() && std::isdigit(static_cast<unsigned char>(body[j]))) ++j;
        // An exponent mark without digits, as in "1e" or "1e+", spoils the whole text.
        if (j == expDigits) return kNaN;
        i = j;
    }
    // The scan must have used up everything: "12px" stops at index 2 of 4 and is NaN, where strtod
    // alone would return 12.
    if (i != body.size()) return kNaN;
    // strtod needs a terminating null, which a string_view does not promise.
    std::string copy(s);
    return std::strtod(copy.c_str(), nullptr);
}
}  // namespace

bool present(const Json& record, std::string_view key) { return find(record, key) != nullptr; }

bool isSet(const Json& record, std::string_view key) {
    const Json* v = find(record, key);
    return v != nullptr && !v->is_null();
}

// The pointer refers into `record`, so it holds only while the record lives and is not changed.
const Json* find(const Json& record, std::string_view key) {
    if (!record.is_object()) return nullptr;
    auto it = record.find(key);
    return it == record.end() ? nullptr : &*it;
}

double numberOf(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return 0.0;
        case Json::value_t::boolean: return value.get<bool>() ? 1.0 : 0.0;
        // Integers beyond 2^53 may be rounded here, which is why `toInt` and `toUInt` handle JSON
        // integers before calling this.
        case Json::value_t::number_integer: return static_cast<double>(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: return static_cast<double>(value.get<std::uint64_t>());
        case Json::value_t::number_float: return value.get<double>();
        case Json::value_t::string: return textNumber(value.get_ref<const std::string&>());
        default: return kNaN;
    }
}

std::int32_t clampInt32(double value) {
    if (std::isnan(value)) return 0;
    // Clamping comes before the cast, because casting an out-of-range double is undefined.
    // Infinities end at the limits, and -3.7 becomes -3.
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), double(INT32_MIN), double(INT32_MAX)));
}

std::uint32_t clampUInt32(double value) {
    if (std::isnan(value)) return 0;
    return static_cast<std::uint32_t>(std::clamp(std::trunc(value), 0.0, double(UINT32_MAX)));
}

std::int64_t clampInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is the first double beyond the range; every double below it converts exactly.
    constexpr double kEnd = 9223372036854775808.0;
    // INT64_MAX has no exact double and would round up to 2^63, so a plain clamp could still let
    // an out-of-range value reach the cast.
    if (value >= kEnd) return INT64_MAX;
    if (value <= -kEnd) return INT64_MIN;
    return static_cast<std::int64_t>(std::trunc(value));
}

std::int32_t toInt(const Json& value) {
    // Integers are clamped exactly, without a trip through double.
    // (An unsigned JSON number is an integer too: it is asked for first.)
    if (value.is_number_unsigned())
        return static_cast<std::int32_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT32_MAX));
    if (value.is_number_integer())
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(value.get<std::int64_t>(), INT32_MIN, INT32_MAX));
    // Reals and text arrive here: " 42.9 " gives 42, "abc" gives NaN and so 0.
    return clampInt32(numberOf(value));
}

std::uint32_t toUInt(const Json& value) {
    if (value.is_number_unsigned())
        return static_cast<std::uint32_t>(std::min<std::uint64_t>(value.get<std::uint64_t>(), UINT32_MAX));
    // Only negative integers get this far as integers when the value was parsed from text; -5
    // becomes 0.
    if (value.is_number_integer())
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(value.get<std::int64_t>(), 0, UINT32_MAX));
    return clampUInt32(numberOf(value));
}

bool toBool(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return false;
        case Json::value_t::boolean: return value.get<bool>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: {
            double d = numberOf(value);
            // NaN compares unequal to 0, so it needs its own test to count as false.
            return !(d == 0.0 || std::isnan(d));
        }
        // Only the length matters, so "0" is true as well.
        case Json::value_t::string: return !value.get_ref<const std::string&>().empty();
        case Json::value_t::discarded: return false;
        default: return true;
    }
}

bool toFlag(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    return value.is_number() && toBool(value);
}

double toNumber(const Json& value) { return numberOf(value); }

std::string numberText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which to_chars would write as "-0".
    if (value == 0) return "0";
    // Below 1e21 a whole number has at most 21 digits and a sign, which fits the buffer; fixed
    // format keeps 1e20 free of an exponent.
    if (std::trunc(value) == value && std::fabs(value) < 1e21) {
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 0);
        return std::string(buf, r.ptr);
    }
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string toText(const Json& value) { return toOptText(value).value_or(std::string()); }

std::optional<std::string> toOptText(const Json& value) {
    switch (value.type()) {
        case Json::value_t::null: return std::nullopt;
        case Json::value_t::string: return value.get<std::string>();
        case Json::value_t::boolean: return std::string(value.get<bool>() ? "true" : "false");
        case Json::value_t::number_integer: return std::to_string(value.get<std::int64_t>());
        case Json::value_t::number_unsigned: return std::to_string(value.get<std::uint64_t>());
        case Json::value_t::number_float: return numberText(value.get<double>());
        case Json::value_t::discarded: return std::nullopt;
        default: return value.dump();
    }
}

std::int32_t readInt(const Json& record, std::string_view key) {
    const Json* v = find(record, key);
    return v ? toInt(*v) : 0;
}
std::uint32_t readUInt(const Json& record, std::string_view key) {
    const Json* v = find(record, key);
    return v ? toUInt(*v) : 0;
}
bool readBool(const Json& record, std::string_view key) {
    const Json* v = find(record, key);
    return v ? toBool(*v) : false;
}
double readNumber(const Json& record, std::string_view key) {
    const Json* v = find(record, key);
    // A missing key gives NaN, while a key holding null gives 0 through `toNumber`.
    return v ? toNumber(*v) : kNaN;
}
std::string readText(const Json& record, std::string_view key) {
    const Json* v = find(record, key);
    return v ? toText(*v) : std::string();
}

std::int32_t readInt(const Json& record, std::string_view key, std::int32_t fallback) {
    // `isSet` guarantees that `find` is not null here. A set value that fails to convert does not
    // use the fallback: "abc" reads as 0.
    return isSet(record, key) ? toInt(*find(record, key)) : fallback;
}
bool readBool(const Json& record, std::string_view key, bool fallback) {
    return isSet(record, key) ? toBool(*find(record, key)) : fallback;
}
double readNumber(const Json& record, std::string_view key, double fallback) {
    return isSet(record, key) ? toNumber(*find(record, key)) : fallback;
}
std::string readText(const Json& record, std::string_view key, const std::string& fallback) {
    return isSet(record, key) ? toText(*find(record, key)) : fallback;
}

std::string stringify(const Json& value) {
    // Invalid UTF-8 in a string is replaced by U+FFFD instead of making dump throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<Json> parse(std::string_view text, std::string* error) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        // `error` is written only on failure; after a success it keeps its old content.
        if (error) *error = e.what();
        return std::nullopt;
    }
}

}  // namespace platform::json
