#include "utils/ExternalTrace.h"

namespace zelvo {

namespace {
ExternalTrace::PageCall& pageCall() {
    static ExternalTrace::PageCall call;
    return call;
}
}  // namespace

ExternalTrace::ExternalTrace(const std::string& text) {
    if (pageCall()) pageCall()(PAGE_FUNCTION, text);
}

void ExternalTrace::page(PageCall call) { pageCall() = std::move(call); }

bool ExternalTrace::hasPage() { return static_cast<bool>(pageCall()); }

}  // namespace zelvo
