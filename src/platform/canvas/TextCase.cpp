/*
 * Changes the case of a whole string through GLib, with both public functions sharing one helper
 * that falls back to ASCII letters for invalid UTF-8.
 */
#include "platform/canvas/TextCase.h"

#include <glib.h>

#include <algorithm>

namespace platform::canvas {

namespace {

std::string changeCase(const std::string& text, bool upper) {
    // GLib's case functions need valid UTF-8, so malformed input takes a path that keeps the
    // length and every byte that is not an ASCII letter.
    if (!g_utf8_validate(text.data(), gssize(text.size()), nullptr)) {
        std::string out = text;
        std::transform(out.begin(), out.end(), out.begin(), [upper](unsigned char c) {
            if (upper) return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : char(c);
            return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c);
        });
        return out;
    }
    // The result is a new GLib allocation, copied out before it is freed.
    gchar* changed = upper ? g_utf8_strup(text.data(), gssize(text.size())) : g_utf8_strdown(text.data(), gssize(text.size()));
    std::string out = changed ? changed : "";
    g_free(changed);
    return out;
}

}  // namespace

std::string toLowerCase(const std::string& text) { return changeCase(text, false); }

std::string toUpperCase(const std::string& text) { return changeCase(text, true); }

}  // namespace platform::canvas
