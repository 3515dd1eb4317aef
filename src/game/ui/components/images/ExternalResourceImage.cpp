/*
 * Keeps the first non-empty address it is given; later calls change nothing.
 */
#include "ui/components/images/ExternalResourceImage.h"

namespace zelvo {

void ExternalResourceImage::init(const std::string& address, bool /*isFullUrl*/) {
    if (!address_.empty() || address.empty()) return;
    address_ = address;
}

}  // namespace zelvo
