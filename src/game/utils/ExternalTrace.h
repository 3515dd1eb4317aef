#pragma once

#include <functional>
#include <string>

namespace zelvo {

// A trace line for the hosting web page: making one hands the text to the page's script function
// "traceFromFlash" when the client runs in a page that offers it; otherwise it does nothing.
// No trace text may carry an access token or another secret.
class ExternalTrace {
public:
    static constexpr const char* PAGE_FUNCTION = "traceFromFlash";

    // Calls the named script function of the hosting page with one text argument.
    using PageCall = std::function<void(const std::string& function, const std::string& text)>;

    explicit ExternalTrace(const std::string& text);

    // Set by the hosting page's bridge when the client runs in a page; empty (no page) by default.
    static void page(PageCall call);
    static bool hasPage();
};

}  // namespace zelvo
