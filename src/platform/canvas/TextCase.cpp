#include "platform/canvas/TextCase.h"

#include <glib.h>

#include <algorithm>

namespace platform::canvas {

std::string toLowerCase(const std::string& text) {
    if (!g_utf8_validate(text.data(), gssize(text.size()), nullptr)) {
        std::string out = text;
        std::transform(out.begin(), out.end(), out.begin(),
                       [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
        return out;
    }
    gchar* lowered = g_utf8_strdown(text.data(), gssize(text.size()));
    std::string out = lowered ? lowered : "";
    g_free(lowered);
    return out;
}

}  // namespace platform::canvas
