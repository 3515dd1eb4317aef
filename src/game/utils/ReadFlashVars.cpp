/*
 * Decodes URL-encoded launch text into an object of texts and spreads its values over static
 * settings. Constructing a reader sends the built-in set through the same decoder and parse(), so
 * the built-in base has to be set before that. A later parse() leaves the server, resource and
 * social-network settings alone where their keys are missing, but a missing build is stored as -1.
 */
#include "utils/ReadFlashVars.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "platform/json/Numbers.h"
#include "platform/net/UrlEncoding.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/GameEnums.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/SoketConnect.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

namespace pj = platform::json;

namespace {
std::string& builtInBase() {
    static std::string value = ReadFlashVars::DEFAULT_SERVER_PATH;
    return value;
}

// Returns -1 for a character that is no hex digit, which percentDecode() uses to tell a real
// escape from a plain "%".
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each escape gives one byte: "%2F" is 2 * 16 + 15 = 47, a "/". A "%" not followed by two hex
// digits stays as it is, so "5%" and "%zz" come out unchanged.
std::string percentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

// The integer at the start of a text, as the server's scripts read a build number: blanks, a
// sign and the leading digits; 0 when there are no digits.
std::int32_t leadingInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // A double takes a long run of digits without the undefined overflow of a signed integer; the
    // result is narrowed to 32 bits at the end. For " -12b" the value goes 1, 12, stops at "b" and
    // returns -12.
    double value = 0;
    bool any = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        any = true;
    }
    if (!any) return 0;
    return pj::clampInt32(negative ? -value : value);
}

// A value that is present and not empty, zero or null.
const pj::Json* given(const pj::Json& params, const char* key) {
    const pj::Json* v = pj::find(params, key);
    return v != nullptr && pj::toBool(*v) ? v : nullptr;
}

// A value that is present, not null and not "".
const pj::Json* nonEmpty(const pj::Json& params, const char* key) {
    const pj::Json* v = pj::find(params, key);
    return v != nullptr && !v->is_null() && pj::toText(*v) != "" ? v : nullptr;
}
}  // namespace

ReadFlashVars::ReadFlashVars(std::weak_ptr<platform::core::EventDispatcher> root) : _root(std::move(root)) {
    parse(decodeParameters(builtInParameters()));
}

std::string ReadFlashVars::builtInParameters() {
    // The base is encoded because decodeParameters() would otherwise cut it at an "&" and turn a
    // "+" into a space.
    return "serverPath=" + platform::net::percentEncode(builtInBase());
}

const std::string& ReadFlashVars::builtInServerPath() { return builtInBase(); }
void ReadFlashVars::builtInServerPath(std::string value) { builtInBase() = std::move(value); }

// Splits first and decodes afterwards, so an encoded "%26" or "%3D" stays inside its key or value.
// Empty pairs are skipped, a key without "=" gets "", and the last of repeated keys wins:
// "a=1&&b&a=2" gives a = "2" and b = "".
pj::Json ReadFlashVars::decodeParameters(const std::string& text) {
    pj::Json out = pj::Json::object();
    std::size_t start = 0;
    // The last piece sets start to size + 1, which ends the loop; start equal to size, after a
    // closing "&", is still a valid substr position.
    while (start <= text.size()) {
        std::size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string pair = text.substr(start, end - start);
        if (!pair.empty()) {
            std::size_t eq = pair.find('=');
            std::string key = percentDecode(pair.substr(0, eq));
            std::string value = eq == std::string::npos ? "" : percentDecode(pair.substr(eq + 1));
            out[key] = value;
        }
        start = end + 1;
    }
    return out;
}

void ReadFlashVars::parse(const pj::Json& paramObj) {
    if (!paramObj.is_object()) return;

    MainServerVars::user().newValues(paramObj);

    // Tested with nonEmpty(), not given(), so that a build of 0 counts as present.
    if (const pj::Json* build = nonEmpty(paramObj, "build")) {
        MainServerVars::FlashVersion(leadingInteger(pj::toText(*build)));
    } else {
        MainServerVars::FlashVersion(-1);
    }

    if (const pj::Json* appUrl = nonEmpty(paramObj, "appUrl")) {
        std::string url = pj::toText(*appUrl);
        MainServerVars::APP_URL(url);
        // scheme, "", host, namespace, ...: the fourth piece at "/".
        std::size_t from = 0;
        for (int piece = 0; piece < 3 && from != std::string::npos; ++piece) {
            std::size_t slash = url.find('/', from);
            from = slash == std::string::npos ? std::string::npos : slash + 1;
        }
        // A URL without a fourth piece keeps the namespace it had.
        if (from != std::string::npos) MainServerVars::APP_NAMESPACE(url.substr(from, url.find('/', from) - from));
    }

    // From here on an empty or null value counts as missing, so it cannot wipe a setting.
    if (const pj::Json* v = given(paramObj, "serverPath")) HTTPConnect::serverPath(pj::toText(*v));
    if (const pj::Json* v = given(paramObj, "resourceUrl")) GameEnums::RESOURCE_PATH(pj::toText(*v));
    if (const pj::Json* v = given(paramObj, "goodZelvoId")) GameEnums::GOOD_ZELVO_AMULET_ID(pj::toInt(*v));
    if (const pj::Json* v = given(paramObj, "facebookClientID")) FacebookConnect::APP_ID(pj::toText(*v));
    if (const pj::Json* v = given(paramObj, "objectPath")) GameEnums::FACEBOOK_OBJECTS_PATH(pj::toText(*v));
    if (const pj::Json* v = given(paramObj, "serverNodJSPort")) SoketConnect::port(pj::toInt(*v));
    if (const pj::Json* v = given(paramObj, "serverNodJSHost")) SoketConnect::host(pj::toText(*v));
}

}  // namespace zelvo
