#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace platform::json {

// Server records keep their key order: records are copied into objects key by key.
using Json = nlohmann::ordered_json;

// ---- presence -----------------------------------------------------------------------------
// A key is present when the record holds it, even with null; set when present and not null.
bool present(const Json& record, std::string_view key);
bool isSet(const Json& record, std::string_view key);
// The value under `key`, or nullptr when the record is no object or lacks the key.
const Json* find(const Json& record, std::string_view key);

// ---- conversion of one value ----------------------------------------------------------------
// The number a value stands for: numbers as they are, Booleans 0/1, null 0, numeric text as its
// number (surrounding blanks ignored, "0x" hexadecimal, "" is 0), anything else NaN.
double numberOf(const Json& value);
// Integer fields: the fraction cut, clamped to the 32-bit range (never wrapped: see Numbers.h);
// 0 for NaN, null and text that is no number.
std::int32_t toInt(const Json& value);
// Unsigned fields (colours): clamped to 0..4294967295; "0xFF0000" reads as hexadecimal.
std::uint32_t toUInt(const Json& value);
inline std::uint32_t toColor(const Json& value) { return toUInt(value); }
// Booleans: false for false, null, 0, NaN and ""; true for everything else ("false" is true).
bool toBool(const Json& value);
// Strict flags (the store's): true only for JSON true or a number other than 0; text, objects,
// lists and null are false.
bool toFlag(const Json& value);
// Reals: the number, 0 for null, NaN for text that is no number and for objects.
double toNumber(const Json& value);
// Text: text unchanged, a number as its shortest decimal text (12, not 12.0), Booleans as
// "true"/"false", null as "" (see toOptText), objects and lists as their JSON text.
std::string toText(const Json& value);
// As toText, but null gives no text at all.
std::optional<std::string> toOptText(const Json& value);
// The shortest decimal text of a real, as the server's own scripts write numbers.
std::string numberText(double value);

// ---- reads of one key -------------------------------------------------------------------------
// A missing key reads like the missing value of the field's type: 0, false, NaN, "".
std::int32_t readInt(const Json& record, std::string_view key);
std::uint32_t readUInt(const Json& record, std::string_view key);
bool readBool(const Json& record, std::string_view key);
double readNumber(const Json& record, std::string_view key);
std::string readText(const Json& record, std::string_view key);

// The same reads with a fallback used only when the key is not set (missing or null).
std::int32_t readInt(const Json& record, std::string_view key, std::int32_t fallback);
bool readBool(const Json& record, std::string_view key, bool fallback);
double readNumber(const Json& record, std::string_view key, double fallback);
std::string readText(const Json& record, std::string_view key, const std::string& fallback);

// ---- text -----------------------------------------------------------------------------------
// Compact JSON text of a record.
std::string stringify(const Json& value);
// Parses JSON text; no value (and `error` filled, when given) for malformed text. Never throws.
std::optional<Json> parse(std::string_view text, std::string* error = nullptr);
// An independent copy of a record (records are values: this is a plain copy, spelled out).
inline Json deepCopy(const Json& value) { return Json(value); }

}  // namespace platform::json
